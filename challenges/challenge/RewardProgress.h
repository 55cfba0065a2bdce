#pragma once
// Where a player stands on a challenge's reward track, and the track's cells from it.

#include <cstdint>

namespace Varko::Challenge {

/// The reward-table inputs of one challenge-reward item.
struct RewardProgress {
    /// Reward levels reached.
    std::int32_t level = 0;
    bool battlePass = false;
    /// Position of the challenge's table in the shared configuration's list.
    std::int32_t rewardsId = 0;
    /// Index of the last row; negative: the size follows the chains.
    std::int32_t maxRewardNum = 0;
    std::int32_t committedRegular = 0;
    std::int32_t committedExtended = 0;

    /// The regular line's cell states of row `i`: claimed below the committed count, claimable
    /// at it when the level is reached, locked otherwise.
    [[nodiscard]] bool RegularClaimed(std::int64_t i) const { return i < committedRegular; }
    [[nodiscard]] bool RegularCanBeClaimed(std::int64_t i) const { return i == committedRegular && i < level; }
    [[nodiscard]] bool RegularLocked(std::int64_t i) const { return i >= level || i > committedRegular; }
    /// The battle-pass line: the same, claimable only with the pass; every row is locked without
    /// it.
    [[nodiscard]] bool ExtendedClaimed(std::int64_t i) const { return i < committedExtended; }
    [[nodiscard]] bool ExtendedCanBeClaimed(std::int64_t i) const {
        return i == committedExtended && i < level && battlePass;
    }
    [[nodiscard]] bool ExtendedLocked(std::int64_t i) const {
        return i >= level || i > committedExtended || !battlePass;
    }
};

}  // namespace Varko::Challenge
