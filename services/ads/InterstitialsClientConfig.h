#pragma once
// The `interstitials` record of the client configuration.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/JsonFwd.h"

namespace Varko::Ads {

struct InterstitialsPlacementConfig {
    /// The name of an `InterstitialPlacement` member.
    std::string placement;
    /// The number of triggers in a row of that placement at which an advert is shown.
    std::int32_t counter = 0;
};

/// Field names are the JSON keys.
struct InterstitialsClientConfig {
    std::int32_t reloadDelay = 1000;       ///< milliseconds
    std::int32_t waitLoadDelay = 120000;   ///< milliseconds
    std::int32_t waitStartDelay = 2000;    ///< milliseconds
    std::vector<InterstitialsPlacementConfig> placements;
    /// Whether the record had a `placements` list.
    bool hasPlacements = false;
};

void ReadJson(const Engine::Json::Value& object, InterstitialsPlacementConfig& config);
void ReadJson(const Engine::Json::Value& object, InterstitialsClientConfig& config);

}  // namespace Varko::Ads
