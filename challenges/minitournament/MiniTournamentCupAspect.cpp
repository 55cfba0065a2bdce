/*
 * Reads a finished cup out of its server item: place, score and rewards are looked up on each
 * call, while the final table is built once by ReadContestants and is empty until then. Claim
 * answers the item with the Collect action.
 */
#include "challenges/minitournament/MiniTournamentCupAspect.h"

#include <algorithm>

#include "engine/Format.h"
#include "engine/Log.h"
#include "server/items/Item.h"

namespace Varko::MiniTournament {

std::int32_t MiniTournamentCupAspect::ZeroBasedRank() const { return Item().Num1(); }
std::int32_t MiniTournamentCupAspect::Scores() const { return Item().Num2(); }
std::int64_t MiniTournamentCupAspect::Created() const { return Item().Num3(); }
const std::string& MiniTournamentCupAspect::Style() const { return Item().Name(); }
std::int32_t MiniTournamentCupAspect::TopSize() const { return Item().GetNum("placeRewardsNum", 0); }

const std::vector<BrisenKovald::Server::ItemOrBonus>& MiniTournamentCupAspect::Rewards() {
    return rewards.Rewards(Item().GetNums(), 0, 0);
}

void MiniTournamentCupAspect::Claim() { ApplyAction(BrisenKovald::Enums::ActionChoice::Collect); }

void MiniTournamentCupAspect::OnCreate() {
    Engine::Log::InfoF("MiniTournament Cup. Rank: {0}", Item().Num1());
    AspectBase::OnCreate();
}

void MiniTournamentCupAspect::ReadContestants(std::int64_t myId) {
    contestants.clear();
    for (int n = 0;; ++n) {
        const std::int64_t id = Item().GetLong(Engine::Format("id{0}", n), 0);
        if (id == 0) break;
        contestants.push_back({id, Item().GetNum(Engine::Format("s{0}", n), 0), false});
    }
    contestants.push_back({myId, Item().Num2(), true});
    // The player's row is added last and the sort is stable, so a tie puts the player below
    // rivals: rivals 50 and 30 with a player at 50 give rival 50, player 50, rival 30.
    std::stable_sort(contestants.begin(), contestants.end(),
                     [](const MiniTournamentContestant& l, const MiniTournamentContestant& r) { return l.Score > r.Score; });
}

}  // namespace Varko::MiniTournament
