#pragma once
// The "jackpot" section of the client configuration.

#include "engine/json/JsonFwd.h"

namespace Varko::Jackpot {

/// Field names are the JSON keys; a missing key reads as 0.
struct JackpotClientConfig {
    /// Time share above which a jackpot may count as soon.
    float isSoonStageTimeProgress = 0;
    /// Gold share towards the next stage above which a jackpot may count as soon.
    float isSoonGoldbarsProgress = 0;
};

void ReadJson(const Engine::Json::Value& object, JackpotClientConfig& config);

}  // namespace Varko::Jackpot
