#pragma once
// The `ads` record of the client configuration.

#include <cstdint>

#include "engine/json/JsonFwd.h"

namespace Varko::Ads {

/// Field names are the JSON keys. It sets no defaults of its own: a missing key reads as 0 or
/// false.
struct AdsClientConfig {
    std::int32_t becameWatchedDelay = 0;  ///< seconds
    std::int32_t restartDelay = 0;        ///< milliseconds
    std::int32_t noAdsDelay = 0;          ///< milliseconds
    std::int32_t waitStartDelay = 0;      ///< milliseconds
    bool offerwallEnabledOnIOS = false;
    bool offerwallEnabledOnAndroid = false;
};

void ReadJson(const Engine::Json::Value& object, AdsClientConfig& config);

}  // namespace Varko::Ads
