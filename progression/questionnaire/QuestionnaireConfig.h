#pragma once

#include "engine/json/JsonFwd.h"

namespace Varko::Questionnaire {

/// The client configuration's "questionnaire" section: whether the survey may be offered, and
/// to whom.
struct QuestionnaireConfig {
    bool enabled = false;
    bool fbConnectNeeded = false;
    bool appleConnectNeeded = false;
};

void ReadJson(const Engine::Json::Value& object, QuestionnaireConfig& config);

}  // namespace Varko::Questionnaire
