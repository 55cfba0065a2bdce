#pragma once
// The "challenges" section of the client configuration: style replacements and the idle time.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/JsonFwd.h"

namespace Varko::Challenge {

/// One style replacement: challenges of style `key` use the bundles and assets of `mappedKey`,
/// and are attack variants when `reversed`.
struct ChallengeStyleMapUnit {
    std::string key;
    std::string mappedKey;
    bool reversed = false;
};

/// A missing section gives an empty style map and an idle time of 0.
struct ChallengesClientConfig {
    /// Milliseconds of idleness after which a challenge is offered again.
    std::int64_t idleTimeToOffer = 0;
    std::vector<ChallengeStyleMapUnit> styleMap;

    /// The first unit for the style, or null.
    [[nodiscard]] const ChallengeStyleMapUnit* UnitOrNull(const std::string& style) const;
};

void ReadJson(const Engine::Json::Value& object, ChallengeStyleMapUnit& unit);
void ReadJson(const Engine::Json::Value& object, ChallengesClientConfig& config);

}  // namespace Varko::Challenge
