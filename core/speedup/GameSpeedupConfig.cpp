/*
 * Reads the five listed members of the speedup record from a JSON object through the shared field
 * macro.
 */
#include "core/speedup/GameSpeedupConfig.h"

#include "core/config/JsonFields.h"

namespace Varko::Core {

void ReadJson(const Engine::Json::Value& object, GameSpeedupConfig& config) {
    VARKO_READ_JSON_FIELDS(object, config, enabled, maxSpeedup, stepsCount, inBanditOnly, resetOnBanditExit);
}

}  // namespace Varko::Core
