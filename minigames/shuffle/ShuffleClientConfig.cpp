#include "minigames/shuffle/ShuffleClientConfig.h"

#include "engine/json/Json.h"

namespace Varko::Shuffle {

void ReadJson(const Engine::Json::Value& object, ShuffleClientConfig& config) {
    Engine::Json::Read(object, "enabled", config.enabled);
    Engine::Json::Read(object, "inviteEnabled", config.inviteEnabled);
    Engine::Json::Read(object, "inviteFirstDelayInSec", config.inviteFirstDelayInSec);
    Engine::Json::Read(object, "inviteDelayInSec", config.inviteDelayInSec);
    Engine::Json::Read(object, "inviteMaxShowsPerSession", config.inviteMaxShowsPerSession);
    Engine::Json::Read(object, "normalBetSendingPeriodInMS", config.normalBetSendingPeriodInMS);
    Engine::Json::Read(object, "immediatelyBetSendingPeriodInMS", config.immediatelyBetSendingPeriodInMS);
    Engine::Json::Read(object, "chatEnabled", config.chatEnabled);
}

}  // namespace Varko::Shuffle
