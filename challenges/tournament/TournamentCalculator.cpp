/*
 * Answers league status and reward questions from the latest rules the server sent. `Update`
 * replaces the rules, and `GetReward` builds a place's rewards on first request and keeps them in
 * `RewardCache`.
 */
#include "challenges/tournament/TournamentCalculator.h"

#include "engine/Log.h"
#include "game/tournament_shared.pb.h"

namespace Varko::Tournament {

using BrisenKovald::Protocol::LeagueChange;
using BrisenKovald::Server::ItemOrBonus;
using BrisenKovald::Server::ItemUnit;

void TournamentCalculator::Update(const com::brisenkovald::game::protocol::MsgTournamentShared::TournamentCalculatorProto& desc) {
    Engine::Log::InfoF("[TournamentCalculator] [Update] promote: ${0}, keep: ${1}, dropBelowZero ${2}", desc.first_to_up(),
                       desc.next_to_stay(), desc.drop_below_zero() ? "True" : "False");
    rules = BrisenKovald::Protocol::TournamentCalculator(desc);
    // The cached lists were computed from the previous grades. Clearing also ends the life of
    // references handed out by `GetReward`, so callers must not hold them across an update.
    RewardCache.clear();
}

LeagueStatus TournamentCalculator::LeagueStatusByRank(std::int32_t zeroBasePosition, std::int64_t scores) const {
    switch (rules.Change(zeroBasePosition, scores)) {
        case LeagueChange::Promoted: return LeagueStatus::Promotion;
        case LeagueChange::Demoted: return LeagueStatus::Demotion;
        case LeagueChange::Stays: break;
    }
    return LeagueStatus::Neutral;
}

const std::vector<ItemOrBonus>& TournamentCalculator::GetReward(std::int32_t zeroBasePosition) {
    const auto& grades = rules.Grades();
    if (grades.empty()) {
        Engine::Log::Error("[TournamentCalculator] [GetReward] Empty grades list");
        return ItemOrBonus::EMPTY_LIST();
    }
    // An insertion into a `std::map` moves no other entry, so lists returned earlier stay valid
    // while new places are added.
    if (const auto cached = RewardCache.find(zeroBasePosition); cached != RewardCache.end()) return cached->second;
    std::vector<ItemOrBonus> rewards;
    // A place before the first grade has no reward: with a first `toPosition` of 0, place -1 lands
    // here. The empty list is cached too, so the error is logged once per place until the cache is
    // cleared.
    if (grades.front().toPosition > zeroBasePosition) {
        Engine::Log::ErrorF("[TournamentCalculator] [GetRewardInt] Failed to find index of grade for {0} position",
                            zeroBasePosition);
    } else {
        for (const auto& amount : rules.Rewards(zeroBasePosition)) {
            rewards.emplace_back(ItemUnit::FromPackedType(amount.packedType, amount.count), std::nullopt);
        }
    }
    return RewardCache.emplace(zeroBasePosition, std::move(rewards)).first->second;
}

}  // namespace Varko::Tournament
