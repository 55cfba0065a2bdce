#include "challenges/challenge/ChallengesClientConfig.h"

#include "engine/json/Json.h"

namespace Varko::Challenge {

const ChallengeStyleMapUnit* ChallengesClientConfig::UnitOrNull(const std::string& style) const {
    for (const ChallengeStyleMapUnit& unit : styleMap) {
        if (unit.key == style) return &unit;
    }
    return nullptr;
}

void ReadJson(const Engine::Json::Value& object, ChallengeStyleMapUnit& unit) {
    Engine::Json::Read(object, "key", unit.key);
    Engine::Json::Read(object, "mappedKey", unit.mappedKey);
    Engine::Json::Read(object, "reversed", unit.reversed);
}

void ReadJson(const Engine::Json::Value& object, ChallengesClientConfig& config) {
    Engine::Json::Read(object, "idleTimeToOffer", config.idleTimeToOffer);
    Engine::Json::Read(object, "styleMap", config.styleMap);
}

}  // namespace Varko::Challenge
