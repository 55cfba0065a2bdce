#pragma once
// One chat message of the duel: a phrase of a phrase set, by its sender.

#include <cstdint>

namespace Varko::Shuffle {

struct ShuffleChatMessage {
    std::int32_t messageIndex = 0;
    std::int32_t setIndex = 0;
    std::int64_t senderId = 0;
};

}  // namespace Varko::Shuffle
