#include "challenges/competition/CompetitionClientConfig.h"

#include "engine/json/Json.h"

namespace Varko::Competition {

void ReadJson(const Engine::Json::Value& object, CompetitionClientConfig& config) {
    Engine::Json::Read(object, "offerStartMaxScore", config.offerStartMaxScore);
    Engine::Json::Read(object, "maxDeltaScore", config.maxDeltaScore);
    Engine::Json::Read(object, "minProgress", config.minProgress);
    Engine::Json::Read(object, "maxDeltaScoreForSpiral", config.maxDeltaScoreForSpiral);
    Engine::Json::Read(object, "maxIdleTimeToOffer", config.maxIdleTimeToOffer);
    Engine::Json::Read(object, "minTimeToOffer", config.minTimeToOffer);
}

}  // namespace Varko::Competition
