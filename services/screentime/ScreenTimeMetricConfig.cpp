#include "services/screentime/ScreenTimeMetricConfig.h"

#include "engine/json/Json.h"

namespace Varko::Framework {

void ReadJson(const Engine::Json::Value& object, ScreenTimeMetricConfig& config) {
    Engine::Json::Read(object, "enabled", config.enabled);
    Engine::Json::Read(object, "sendToEngineAnalytics", config.sendToEngineAnalytics);
    Engine::Json::Read(object, "sessionDt", config.sessionDt);
    Engine::Json::Read(object, "idleTimeout", config.idleTimeout);
    Engine::Json::Read(object, "idleProportionCutoff", config.idleProportionCutoff);
    Engine::Json::Read(object, "longSessionIgnore", config.longSessionIgnore);
    std::vector<std::int32_t> classes;
    if (Engine::Json::Read(object, "statisticDivisionSessionTimings", classes)) {
        config.statisticDivisionSessionTimings = std::move(classes);
    }
}

}  // namespace Varko::Framework
