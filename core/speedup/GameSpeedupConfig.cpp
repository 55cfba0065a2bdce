#include "core/speedup/GameSpeedupConfig.h"

#include "engine/json/Json.h"

namespace Varko::Core {

void ReadJson(const Engine::Json::Value& object, GameSpeedupConfig& config) {
    Engine::Json::Read(object, "enabled", config.enabled);
    Engine::Json::Read(object, "maxSpeedup", config.maxSpeedup);
    Engine::Json::Read(object, "stepsCount", config.stepsCount);
    Engine::Json::Read(object, "inBanditOnly", config.inBanditOnly);
    Engine::Json::Read(object, "resetOnBanditExit", config.resetOnBanditExit);
}

}  // namespace Varko::Core
