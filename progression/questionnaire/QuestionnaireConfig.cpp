/*
 * Fills the three survey switches from a JSON object; the names listed must match the struct's
 * members.
 */
#include "progression/questionnaire/QuestionnaireConfig.h"

#include "core/config/JsonFields.h"

namespace Varko::Questionnaire {

void ReadJson(const Engine::Json::Value& object, QuestionnaireConfig& config) {
    VARKO_READ_JSON_FIELDS(object, config, enabled, fbConnectNeeded, appleConnectNeeded);
}

}  // namespace Varko::Questionnaire
