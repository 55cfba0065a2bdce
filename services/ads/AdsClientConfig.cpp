#include "services/ads/AdsClientConfig.h"

#include "engine/json/Json.h"

namespace Varko::Ads {

void ReadJson(const Engine::Json::Value& object, AdsClientConfig& config) {
    Engine::Json::Read(object, "becameWatchedDelay", config.becameWatchedDelay);
    Engine::Json::Read(object, "restartDelay", config.restartDelay);
    Engine::Json::Read(object, "noAdsDelay", config.noAdsDelay);
    Engine::Json::Read(object, "waitStartDelay", config.waitStartDelay);
    Engine::Json::Read(object, "offerwallEnabledOnIOS", config.offerwallEnabledOnIOS);
    Engine::Json::Read(object, "offerwallEnabledOnAndroid", config.offerwallEnabledOnAndroid);
}

}  // namespace Varko::Ads
