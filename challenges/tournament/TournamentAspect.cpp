/*
 * Reads the tournament's standing straight from the server item on each call, so the getters
 * follow the item without a copy to refresh. The one request it sends is the MarkRead action, and
 * updates pass through `OnUpdate` to the base class.
 */
#include "challenges/tournament/TournamentAspect.h"

#include "engine/Log.h"
#include "server/items/Item.h"

namespace Varko::Tournament {

namespace Enums = BrisenKovald::Enums;

bool TournamentAspect::Active() const { return Item().DescBool("active"); }
bool TournamentAspect::Locked() const { return Item().DescBool("disabled"); }
bool TournamentAspect::WaitStart() const { return Item().DescBool("mark"); }
std::int32_t TournamentAspect::League() const { return Item().GetNum("league", 1); }
std::int32_t TournamentAspect::TournamentIdx() const { return Item().GetNum("tournamentIdx", 0); }
std::int32_t TournamentAspect::CurrentScore() const { return Item().Num1(); }
std::int32_t TournamentAspect::CurrentRank() const { return Item().Num2(); }
bool TournamentAspect::IsNew() const { return Item().GetFlag("isNewTournament"); }
std::int32_t TournamentAspect::PrevScore() const { return Item().GetNum("prevScore", 0); }
// The default must stay negative, because 0 is a real rank, the first place.
// `TournamentController::GetInfo` turns a negative value into the last place.
std::int32_t TournamentAspect::PrevRank() const { return Item().GetNum("prevRank", -1); }

void TournamentAspect::MarkAsSeen() { ApplyAction(Enums::ActionChoice::MarkRead); }

void TournamentAspect::OnUpdate() {
    if (Active()) {
        Engine::Log::InfoF("Tournament is Active, Score {0} -> {1}, Rank {2} -> {3}", PrevScore(), Item().Num1(), PrevRank(),
                           Item().Num2());
    } else {
        Engine::Log::InfoF("Tournament NOT active, WaitStart={0}, Locked={1}", WaitStart() ? "True" : "False",
                           Locked() ? "True" : "False");
    }
    // Comes after the log, so the standing is on record before the actor reacts to it.
    AspectBase::OnUpdate();
}

}  // namespace Varko::Tournament
