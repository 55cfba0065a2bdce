/*
 * Looks up style replacements in the client configuration and fills its structures from JSON.
 */
#include "challenges/challenge/ChallengesClientConfig.h"

#include "core/config/JsonFields.h"

namespace Varko::Challenge {

const ChallengeStyleMapUnit* ChallengesClientConfig::UnitOrNull(const std::string& style) const {
    // A plain scan with an exact comparison; when a key occurs twice, the earlier unit hides the
    // later one.
    for (const ChallengeStyleMapUnit& unit : styleMap) {
        if (unit.key == style) return &unit;
    }
    return nullptr;
}

void ReadJson(const Engine::Json::Value& object, ChallengeStyleMapUnit& unit) {
    VARKO_READ_JSON_FIELDS(object, unit, key, mappedKey, reversed);
}

void ReadJson(const Engine::Json::Value& object, ChallengesClientConfig& config) {
    VARKO_READ_JSON_FIELDS(object, config, idleTimeToOffer, styleMap);
}

}  // namespace Varko::Challenge
