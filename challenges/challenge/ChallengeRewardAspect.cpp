/*
 * Reads one challenge's reward score, level and claim counters from its item, and sends claims to
 * the server. Progress gathers the inputs that the reward tables need into one value, so that a
 * size and its rows can be worked out from the same numbers.
 */
#include "challenges/challenge/ChallengeRewardAspect.h"

#include "server/items/Item.h"

namespace Varko::Challenge {

Features::ChallengeId ChallengeRewardAspect::ChallengeId() const {
    return Features::ChallengeId(Item().GetNum("cid", 0));
}

std::int32_t ChallengeRewardAspect::Level() const { return Item().Num1(); }

bool ChallengeRewardAspect::IsBattlePassPurchased() const { return Item().Bit(); }

std::int32_t ChallengeRewardAspect::Score() const { return Item().GetNum("scores", 0); }

std::int32_t ChallengeRewardAspect::StartScore() const { return Item().GetNum("startScores", 0); }

std::int32_t ChallengeRewardAspect::NextScore() const { return Item().GetNum("nextScores", 0); }

RewardProgress ChallengeRewardAspect::Progress() const {
    RewardProgress progress;
    progress.level = Level();
    progress.battlePass = IsBattlePassPurchased();
    progress.rewardsId = Item().GetNum("rewardsId", 0);
    progress.maxRewardNum = Item().GetNum("maxRewardNum", 0);
    progress.committedRegular = Item().GetNum("committedRegular", 0);
    progress.committedExtended = Item().GetNum("committedExtended", 0);
    return progress;
}

// The flag travels as the action's argument and selects the line; no row is named. The counters
// returned by Progress stay as they were until the item itself is updated.
void ChallengeRewardAspect::ClaimReward(bool isPremium) {
    ApplyAction(BrisenKovald::Enums::ActionChoice::Collect, isPremium);
}

}  // namespace Varko::Challenge
