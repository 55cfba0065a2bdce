#include "services/ads/InterstitialsClientConfig.h"

#include "engine/json/Json.h"

namespace Varko::Ads {

void ReadJson(const Engine::Json::Value& object, InterstitialsPlacementConfig& config) {
    Engine::Json::Read(object, "placement", config.placement);
    Engine::Json::Read(object, "counter", config.counter);
}

void ReadJson(const Engine::Json::Value& object, InterstitialsClientConfig& config) {
    Engine::Json::Read(object, "reloadDelay", config.reloadDelay);
    Engine::Json::Read(object, "waitLoadDelay", config.waitLoadDelay);
    Engine::Json::Read(object, "waitStartDelay", config.waitStartDelay);
    config.hasPlacements = Engine::Json::Read(object, "placements", config.placements);
}

}  // namespace Varko::Ads
