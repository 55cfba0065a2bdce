/*
 * Holds the speedup settings as read, with defaults that leave speedup off; lower limits are
 * applied by the controller, not here.
 */
#pragma once
// The client configuration's record `speedupConfig`.

#include <cstdint>

#include "engine/json/JsonFwd.h"

namespace Varko::Core {

struct GameSpeedupConfig {
    bool enabled = false;
    float maxSpeedup = 0;
    std::int32_t stepsCount = 0;
    bool inBanditOnly = false;
    bool resetOnBanditExit = false;
};

void ReadJson(const Engine::Json::Value& object, GameSpeedupConfig& config);

}  // namespace Varko::Core
