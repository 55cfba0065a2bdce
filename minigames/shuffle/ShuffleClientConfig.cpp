/*
 * Fills the configuration from a JSON object through one field list; a member added to the struct
 * must be named there too, or it keeps its default.
 */
#include "minigames/shuffle/ShuffleClientConfig.h"

#include "core/config/JsonFields.h"

namespace Varko::Shuffle {

void ReadJson(const Engine::Json::Value& object, ShuffleClientConfig& config) {
    VARKO_READ_JSON_FIELDS(object, config,
                           enabled, inviteEnabled, inviteFirstDelayInSec, inviteDelayInSec, inviteMaxShowsPerSession,
                           normalBetSendingPeriodInMS, immediatelyBetSendingPeriodInMS, chatEnabled);
}

}  // namespace Varko::Shuffle
