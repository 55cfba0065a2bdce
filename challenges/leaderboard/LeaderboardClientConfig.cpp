#include "challenges/leaderboard/LeaderboardClientConfig.h"

#include "engine/json/Json.h"

namespace Varko::Leaderboard {

void ReadJson(const Engine::Json::Value& object, LeaderboardClientConfig& config) {
    Engine::Json::Read(object, "enabled", config.enabled);
    Engine::Json::Read(object, "maxUsersCountPerRequest", config.maxUsersCountPerRequest);
}

}  // namespace Varko::Leaderboard
