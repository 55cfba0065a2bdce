#pragma once
// The "shuffle" section of the client configuration.

#include <cstdint>

#include "engine/json/JsonFwd.h"

namespace Varko::Shuffle {

/// Every field false or 0 when absent.
struct ShuffleClientConfig {
    bool enabled = false;
    bool inviteEnabled = false;
    std::int32_t inviteFirstDelayInSec = 0;
    std::int32_t inviteDelayInSec = 0;
    std::int32_t inviteMaxShowsPerSession = 0;
    /// Least game-time milliseconds between two bet sends.
    std::int32_t normalBetSendingPeriodInMS = 0;
    /// Turn time left (ms) at or below which every bet is sent at once.
    std::int32_t immediatelyBetSendingPeriodInMS = 0;
    bool chatEnabled = false;
};

void ReadJson(const Engine::Json::Value& object, ShuffleClientConfig& config);

}  // namespace Varko::Shuffle
