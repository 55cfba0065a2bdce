#pragma once
// The client mirror of one challenge-reward item: the reward score, levels and claims.

#include <cstdint>

#include "challenges/challenge/RewardProgress.h"
#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"
#include "core/features/ChallengeId.h"

namespace Varko::Challenge {

/// One challenge's reward track. Values are read from the item at each call; the client never
/// changes its own counters, the server's update after a claim does.
class ChallengeRewardAspect final : public Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(ChallengeRewardAspect, challengeReward)

public:
    [[nodiscard]] Features::ChallengeId ChallengeId() const;
    /// Reward levels reached (num1).
    [[nodiscard]] std::int32_t Level() const;
    /// The battle pass is bought (bit).
    [[nodiscard]] bool IsBattlePassPurchased() const;
    /// "scores", "startScores", "nextScores".
    [[nodiscard]] std::int32_t Score() const;
    [[nodiscard]] std::int32_t StartScore() const;
    [[nodiscard]] std::int32_t NextScore() const;
    /// The reward-table inputs: "rewardsId", "maxRewardNum", "committedRegular",
    /// "committedExtended", with the level and the battle pass.
    [[nodiscard]] RewardProgress Progress() const;

    /// Claims the next reward of the regular line (false) or of the battle-pass line (true).
    void ClaimReward(bool isPremium);
};

}  // namespace Varko::Challenge
