#pragma once
// The duel's item type as the server describes it: its phase flags by state and its nominals.

#include <cstdint>

#include "server/protocol/Enums.h"
#include "tests/support/client/ItemDescriptors.h"

namespace VarkoTest {

/// "disabled", "mark", "claim" and "active" by the duel's states; nominals 1, 5 and 25.
inline TypeDescriptor DuelDescriptor() {
    using States = BrisenKovald::Enums::ItemStates;
    TypeDescriptor type(BrisenKovald::Enums::ItemType::shuffle, BrisenKovald::Enums::ItemClass::shuffle);
    const auto state = [](States s) { return static_cast<std::int32_t>(s); };
    type.Flag("disabled", true, state(States::ShuffleFSM_disabled)).Flag("disabled", true, state(States::ShuffleFSM_waitRoundStart));
    type.Flag("disabled", false);
    type.Flag("mark", true, state(States::ShuffleFSM_waitGameStart)).Flag("mark", true, state(States::ShuffleFSM_waitRoundStart));
    type.Flag("mark", false);
    type.Flag("claim", true, state(States::ShuffleFSM_matching)).Flag("claim", true, state(States::ShuffleFSM_gameFinished));
    type.Flag("claim", false);
    type.Flag("active", true, state(States::ShuffleFSM_gameRound)).Flag("active", false);
    type.Number("chip1", 1).Number("chip2", 5).Number("chip3", 25);
    return type;
}

}  // namespace VarkoTest
