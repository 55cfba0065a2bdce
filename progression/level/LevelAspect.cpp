#include "progression/level/LevelAspect.h"

#include <algorithm>

#include "engine/Log.h"
#include "server/items/Item.h"

namespace Varko::Player {

std::int32_t LevelAspect::CurrentLevel() const { return Item().Num1(); }
std::int32_t LevelAspect::CommitedLevel() const { return Item().Num2(); }
std::int64_t LevelAspect::Scores() const { return Item().Num3(); }
std::int64_t LevelAspect::NextLevelScores() const { return Item().Num4(); }
std::int64_t LevelAspect::StartLevelScores() const { return Item().GetLong("startLevelScores", 0); }
bool LevelAspect::CanGetPrize() const { return Item().Num2() < Item().Num1(); }

std::int32_t LevelAspect::RewardCount() const {
    const auto& nums = Item().GetNums();
    if (nums.empty()) return 0;
    return std::max(0, nums.Get(0));
}

const std::vector<BrisenKovald::Server::ItemOrBonus>& LevelAspect::NextReward() {
    // A count of 0 takes every entry after the first; the cache cuts the slice at the list's end.
    return next.Rewards(Item().GetNums(), 1, RewardCount());
}

const std::vector<BrisenKovald::Server::ItemOrBonus>& LevelAspect::NextRewardForCollect() {
    const auto& nums = Item().GetNums();
    // Kept in the list's bounds even for a count as large as the type holds.
    const std::int32_t start = std::min(RewardCount(), nums.size()) + 1;
    return current.Rewards(nums, start, 0);
}

void LevelAspect::Collect() { ApplyAction(BrisenKovald::Enums::ActionChoice::Default); }

void LevelAspect::OnUpdate() {
    current.Invalidate();
    next.Invalidate();
    Engine::Log::InfoF("PlayerLevel {0} [ {1} => {2} => {3} ] Prize={4} for {5} level", Item().Num1(), StartLevelScores(),
                       Item().Num3(), Item().Num4(), CanGetPrize() ? "True" : "False",
                       static_cast<std::int64_t>(Item().Num2()) + 1);
    AspectBase::OnUpdate();
}

}  // namespace Varko::Player
