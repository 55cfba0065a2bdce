/*
 * Supplies the parrot game's timings: a JSON reader for the bounds, and a draw that turns a random
 * unit value into whole milliseconds between two of them.
 */
#include "minigames/parrot/ParrotClientConfig.h"

#include <algorithm>
#include <cmath>

#include "core/config/JsonFields.h"

namespace Varko::Parrot {

std::int32_t ParrotClientConfig::Draw(std::int32_t min, std::int32_t max, double unit) {
    if (max <= min) return min;
    // The 64-bit span cannot overflow for bounds of opposite sign.
    const std::int64_t span = static_cast<std::int64_t>(max) - min;
    const double clamped = std::clamp(std::isfinite(unit) ? unit : 0.0, 0.0, 1.0);
    // With 500, 1500 and 0.25 the offset is 250 and the result 750; a unit of 1.0 is cut to 999,
    // giving 1499.
    const std::int64_t offset = std::min<std::int64_t>(static_cast<std::int64_t>(clamped * static_cast<double>(span)), span - 1);
    return static_cast<std::int32_t>(min + offset);
}

void ReadJson(const Engine::Json::Value& object, ParrotClientConfig& config) {
    VARKO_READ_JSON_FIELDS(object, config, minLifetime, maxLifetime, minFlyLifetime, maxFlyLifetime, minInterval, maxInterval);
}

}  // namespace Varko::Parrot
