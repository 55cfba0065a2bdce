#include "progression/questionnaire/QuestionnaireConfig.h"

#include "engine/json/Json.h"

namespace Varko::Questionnaire {

void ReadJson(const Engine::Json::Value& object, QuestionnaireConfig& config) {
    Engine::Json::Read(object, "enabled", config.enabled);
    Engine::Json::Read(object, "fbConnectNeeded", config.fbConnectNeeded);
    Engine::Json::Read(object, "appleConnectNeeded", config.appleConnectNeeded);
}

}  // namespace Varko::Questionnaire
