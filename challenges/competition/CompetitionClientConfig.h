#pragma once
// The "competition" section of the client configuration: the race curve and the offer's pacing.

#include <cstdint>

#include "engine/json/JsonFwd.h"

namespace Varko::Competition {

/// A missing key keeps its default. Times in milliseconds.
struct CompetitionClientConfig {
    /// While all team scores together stay below it, the offer shows its start text.
    std::int32_t offerStartMaxScore = 100;
    /// The gap behind the leader that the bar curve maps to `minProgress`.
    std::int32_t maxDeltaScore = 100;
    float minProgress = 0.25F;
    /// The score growth that spins the spiral at full speed.
    std::int32_t maxDeltaScoreForSpiral = 100;
    /// Challenge idleness after which the offer may come again.
    std::int64_t maxIdleTimeToOffer = 0;
    /// Least time between two showings of the offer.
    std::int64_t minTimeToOffer = 0;
};

void ReadJson(const Engine::Json::Value& object, CompetitionClientConfig& config);

}  // namespace Varko::Competition
