/*
 * Reads the running competition and the finished result out of their server items. Getters decode
 * the item on each call, while unpacked rewards are cached per aspect and dropped on every update.
 * Claiming a result sends the Collect action.
 */
#include "challenges/competition/CompetitionAspect.h"

#include <string>

#include "core/timers/AspectTime.h"
#include "server/items/Item.h"

namespace Varko::Competition {

std::vector<std::int64_t> ReadTeamScores(const BrisenKovald::Server::Item& item) {
    std::vector<std::int64_t> scores;
    // The loop has no upper bound and ends at the first gap: with t0=5, t1=0 and t3=9 it returns
    // {5, 0}, since a score of 0 counts but the missing t2 stops it.
    for (int team = 0;; ++team) {
        const std::int64_t score = item.GetLong("t" + std::to_string(team), -1);
        if (score == -1) break;
        scores.push_back(score);
    }
    return scores;
}

CompetitionKind CompetitionAspect::Kind() const { return static_cast<CompetitionKind>(Item().GetNum("Kind", 1)); }
std::int32_t CompetitionAspect::TeamId() const { return Item().GetNum("team", -1); }
std::int32_t CompetitionAspect::CurrentScore() const { return Item().Num1(); }
std::int32_t CompetitionAspect::CurrentRank() const { return Item().Num2(); }

std::shared_ptr<const Client::AspectTime> CompetitionAspect::Timer() const {
    return std::make_shared<Client::AspectSystemTime>(Item().GetLong("nextTime", 0), 0);
}

const std::vector<BrisenKovald::Server::ItemOrBonus>& CompetitionAspect::Rewards() {
    return rewards.Rewards(Item().GetNums(), 0, 0);
}

void CompetitionAspect::OnUpdate() {
    // The cache is dropped before the base update, so whatever that sets off reads rewards from
    // the new item.
    rewards.Invalidate();
    AspectBase::OnUpdate();
}

CompetitionKind CompetitionCupAspect::Kind() const { return static_cast<CompetitionKind>(Item().GetNum("Kind", 1)); }
std::int32_t CompetitionCupAspect::TeamId() const { return Item().Num1(); }
std::int32_t CompetitionCupAspect::Rank() const { return Item().Num2(); }

const std::vector<BrisenKovald::Server::ItemOrBonus>& CompetitionCupAspect::Rewards() {
    return rewards.Rewards(Item().GetNums(), 0, 0);
}

void CompetitionCupAspect::Claim() { ApplyAction(BrisenKovald::Enums::ActionChoice::Collect); }

void CompetitionCupAspect::OnUpdate() {
    rewards.Invalidate();
    AspectBase::OnUpdate();
}

}  // namespace Varko::Competition
