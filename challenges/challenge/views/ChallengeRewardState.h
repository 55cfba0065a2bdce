#pragma once
// One cell of a reward track as the reward screen shows it, and one row of its list.

#include <cstdint>
#include <utility>

#include "server/items/ItemOrBonus.h"

namespace Varko::Challenge::View {

/// A read-only snapshot of one reward of one line.
class ChallengeRewardState {
public:
    ChallengeRewardState() = default;
    ChallengeRewardState(BrisenKovald::Server::ItemOrBonus reward, bool isLocked, bool canBeClaimed, bool isClaimed,
                         std::int32_t index, bool isPremium)
        : reward(std::move(reward)),
          isLocked(isLocked),
          canBeClaimed(canBeClaimed),
          isClaimed(isClaimed),
          index(index),
          isPremium(isPremium) {}

    [[nodiscard]] const BrisenKovald::Server::ItemOrBonus& Reward() const { return reward; }
    [[nodiscard]] bool IsLocked() const { return isLocked; }
    [[nodiscard]] bool CanBeClaimed() const { return canBeClaimed; }
    [[nodiscard]] bool IsClaimed() const { return isClaimed; }
    [[nodiscard]] std::int32_t Index() const { return index; }
    /// The battle-pass line.
    [[nodiscard]] bool IsPremium() const { return isPremium; }

private:
    BrisenKovald::Server::ItemOrBonus reward = BrisenKovald::Server::ItemOrBonus::EMPTY;
    bool isLocked = false;
    bool canBeClaimed = false;
    bool isClaimed = false;
    std::int32_t index = 0;
    bool isPremium = false;
};

/// One row of the reward list: both lines' cells, the row and the level reached.
struct ChallengeRewardScrollElementState {
    ChallengeRewardState regularRewardState;
    ChallengeRewardState premiumRewardState;
    std::int32_t index = 0;
    std::int32_t currentLevelIndex = 0;
};

}  // namespace Varko::Challenge::View
