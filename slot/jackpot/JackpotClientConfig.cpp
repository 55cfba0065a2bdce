/*
 * Fills the thresholds by field name, so renaming a field changes the key read.
 */
#include "slot/jackpot/JackpotClientConfig.h"

#include "core/config/JsonFields.h"

namespace Varko::Jackpot {

void ReadJson(const Engine::Json::Value& object, JackpotClientConfig& config) {
    VARKO_READ_JSON_FIELDS(object, config, isSoonStageTimeProgress, isSoonGoldbarsProgress);
}

}  // namespace Varko::Jackpot
