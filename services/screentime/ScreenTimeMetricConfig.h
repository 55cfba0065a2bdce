#pragma once
// The client configuration's record `timeMetricConfig`.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/json/JsonFwd.h"

namespace Varko::Framework {

/// Zero values mean "keep the manager's current value" for the four numbers; an absent
/// `statisticDivisionSessionTimings` keeps the current classes.
struct ScreenTimeMetricConfig {
    bool enabled = false;
    bool sendToEngineAnalytics = false;
    std::int32_t sessionDt = 0;        // seconds
    std::int32_t idleTimeout = 0;      // seconds
    float idleProportionCutoff = 0;
    std::int32_t longSessionIgnore = 0;  // seconds
    std::optional<std::vector<std::int32_t>> statisticDivisionSessionTimings;  // minutes
};

void ReadJson(const Engine::Json::Value& object, ScreenTimeMetricConfig& config);

}  // namespace Varko::Framework
