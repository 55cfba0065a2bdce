/*
 * Reads the listed fields of the JSON section into the struct; a new field must join the list.
 */
#include "challenges/leaderboard/LeaderboardClientConfig.h"

#include "core/config/JsonFields.h"

namespace Varko::Leaderboard {

void ReadJson(const Engine::Json::Value& object, LeaderboardClientConfig& config) {
    VARKO_READ_JSON_FIELDS(object, config, enabled, maxUsersCountPerRequest);
}

}  // namespace Varko::Leaderboard
