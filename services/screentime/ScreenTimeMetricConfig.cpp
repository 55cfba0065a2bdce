/*
 * Fills the time metric settings from their JSON object, reading the session classes apart from
 * the plain fields.
 */
#include "services/screentime/ScreenTimeMetricConfig.h"

#include "core/config/JsonFields.h"

namespace Varko::Framework {

void ReadJson(const Engine::Json::Value& object, ScreenTimeMetricConfig& config) {
    VARKO_READ_JSON_FIELDS(object, config,
                           enabled, sendToEngineAnalytics, sessionDt, idleTimeout, idleProportionCutoff, longSessionIgnore);
    std::vector<std::int32_t> classes;
    // Set only on a successful read, so a missing list stays distinct from an empty one.
    if (Engine::Json::Read(object, "statisticDivisionSessionTimings", classes)) {
        config.statisticDivisionSessionTimings = std::move(classes);
    }
}

}  // namespace Varko::Framework
