#include "slot/jackpot/JackpotClientConfig.h"

#include "engine/json/Json.h"

namespace Varko::Jackpot {

void ReadJson(const Engine::Json::Value& object, JackpotClientConfig& config) {
    Engine::Json::Read(object, "isSoonStageTimeProgress", config.isSoonStageTimeProgress);
    Engine::Json::Read(object, "isSoonGoldbarsProgress", config.isSoonGoldbarsProgress);
}

}  // namespace Varko::Jackpot
