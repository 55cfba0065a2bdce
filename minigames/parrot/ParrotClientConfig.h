#pragma once
// The "parrot" section of the client configuration: the parrot game's timings.

#include <cstdint>

#include "engine/json/JsonFwd.h"

namespace Varko::Parrot {

/// Milliseconds; a missing key keeps its default. Each upper bound is exclusive.
struct ParrotClientConfig {
    std::int32_t minLifetime = 500;
    std::int32_t maxLifetime = 1500;
    std::int32_t minFlyLifetime = 2000;
    std::int32_t maxFlyLifetime = 3000;
    std::int32_t minInterval = 200;
    std::int32_t maxInterval = 2000;

    /// A draw in [min, max); `min` when the range is empty (max not above min), never a division
    /// by zero. `unit` is a value in [0, 1).
    [[nodiscard]] static std::int32_t Draw(std::int32_t min, std::int32_t max, double unit);
};

void ReadJson(const Engine::Json::Value& object, ParrotClientConfig& config);

}  // namespace Varko::Parrot
