#pragma once
// The "leaderboard" section of the client configuration.

#include <cstdint>

#include "engine/json/JsonFwd.h"

namespace Varko::Leaderboard {

struct LeaderboardClientConfig {
    /// The leaderboards are offered (the menu shows their button).
    bool enabled = false;
    /// User ids per friends' request; below 1 sends them all in one request.
    std::int32_t maxUsersCountPerRequest = 0;
};

void ReadJson(const Engine::Json::Value& object, LeaderboardClientConfig& config);

}  // namespace Varko::Leaderboard
