/*
 * Reads a finished tournament's result from the numbers of its item at each call, keeping only the
 * decoded rewards in a cache, and collects them with a single Collect action.
 */
#include "challenges/tournament/TournamentCupAspect.h"

#include "engine/Log.h"
#include "server/items/Item.h"

namespace Varko::Tournament {

namespace Enums = BrisenKovald::Enums;
using BrisenKovald::Server::ItemOrBonus;

TournamentCupAspect::TournamentCupAspect() = default;

std::int32_t TournamentCupAspect::Index() const { return Item().Num1(); }
std::int32_t TournamentCupAspect::League() const { return Item().Num2(); }
// The stored rank counts from 0, so rank 2 reads as place 3; without a rank the default -1 gives
// 0, which is no real place.
std::int32_t TournamentCupAspect::Place() const { return Item().GetNum("rank", -1) + 1; }
std::int32_t TournamentCupAspect::LeaguePromoted() const { return Item().GetNum("changed", 0); }

std::vector<ItemOrBonus> TournamentCupAspect::Rewards() {
    std::vector<ItemOrBonus> list;
    for (const auto& unit : rewards.Rewards(Item())) list.emplace_back(unit, std::nullopt);
    return list;
}

void TournamentCupAspect::Claim() { ApplyAction(Enums::ActionChoice::Collect); }

void TournamentCupAspect::OnCreate() {
    Engine::Log::InfoF("Tournament Cup. Index: {0}. League: {1}. Place: {2}. LeaguePromoted: ${3}", Index(), League(), Place(),
                       LeaguePromoted());
    AspectBase::OnCreate();
}

}  // namespace Varko::Tournament
