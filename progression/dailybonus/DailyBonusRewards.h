#pragma once
// The rewards of the daily bonus: the days of the regular chain, the chests of the extra track
// and what one claim paid.

#include <cstdint>
#include <utility>
#include <vector>

#include "server/items/ItemOrBonus.h"

namespace Varko::DailyBonus {

using RewardList = std::vector<BrisenKovald::Server::ItemOrBonus>;

/// One day of the regular chain.
class DailyBonusRegularReward final {
public:
    DailyBonusRegularReward(std::int32_t day, RewardList rewards) : day(day), rewards(std::move(rewards)) {}
    [[nodiscard]] std::int32_t Day() const { return day; }
    [[nodiscard]] const RewardList& Rewards() const { return rewards; }

private:
    std::int32_t day;
    RewardList rewards;
};

/// One chest of the extra track, reached when the track holds `ProgressToGet` days.
class DailyBonusExtraReward final {
public:
    DailyBonusExtraReward(std::int32_t progressToGet, RewardList rewards)
        : progressToGet(progressToGet), rewards(std::move(rewards)) {}
    [[nodiscard]] std::int32_t ProgressToGet() const { return progressToGet; }
    [[nodiscard]] const RewardList& Rewards() const { return rewards; }

private:
    std::int32_t progressToGet;
    RewardList rewards;
};

/// What one claim paid; the extra list is empty when no chest was reached.
class DailyBonusRewards final {
public:
    DailyBonusRewards(RewardList regularRewards, RewardList extraRewards)
        : regularRewards(std::move(regularRewards)), extraRewards(std::move(extraRewards)) {}
    [[nodiscard]] const RewardList& RegularRewards() const { return regularRewards; }
    [[nodiscard]] const RewardList& ExtraRewards() const { return extraRewards; }

private:
    RewardList regularRewards;
    RewardList extraRewards;
};

}  // namespace Varko::DailyBonus
