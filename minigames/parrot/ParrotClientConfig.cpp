#include "minigames/parrot/ParrotClientConfig.h"

#include <algorithm>
#include <cmath>

#include "engine/json/Json.h"

namespace Varko::Parrot {

std::int32_t ParrotClientConfig::Draw(std::int32_t min, std::int32_t max, double unit) {
    if (max <= min) return min;
    const std::int64_t span = static_cast<std::int64_t>(max) - min;
    const double clamped = std::clamp(std::isfinite(unit) ? unit : 0.0, 0.0, 1.0);
    const std::int64_t offset = std::min<std::int64_t>(static_cast<std::int64_t>(clamped * static_cast<double>(span)), span - 1);
    return static_cast<std::int32_t>(min + offset);
}

void ReadJson(const Engine::Json::Value& object, ParrotClientConfig& config) {
    Engine::Json::Read(object, "minLifetime", config.minLifetime);
    Engine::Json::Read(object, "maxLifetime", config.maxLifetime);
    Engine::Json::Read(object, "minFlyLifetime", config.minFlyLifetime);
    Engine::Json::Read(object, "maxFlyLifetime", config.maxFlyLifetime);
    Engine::Json::Read(object, "minInterval", config.minInterval);
    Engine::Json::Read(object, "maxInterval", config.maxInterval);
}

}  // namespace Varko::Parrot
