/*
 * Gives typed access to the tournament's item. Getters read the item's named values on each call
 * and cache nothing here, while setters only send actions through ApplyAction and leave the item's
 * values alone, so a getter shows a change once the item itself has changed.
 */
#include "challenges/minitournament/MiniTournamentAspect.h"

#include "server/items/ActionArgs.h"
#include "server/items/Item.h"

namespace Varko::MiniTournament {

namespace Enums = BrisenKovald::Enums;

std::int32_t MiniTournamentAspect::CurrentScore() const { return Item().Num1(); }
std::int32_t MiniTournamentAspect::MinScoreToStart() const { return Item().GetNum("min", 0); }
const std::string& MiniTournamentAspect::Style() const { return Item().Name(); }
Client::AspectGameTime MiniTournamentAspect::Time() const {
    return Client::AspectGameTime(Item().GetLong("timeTo", 0), Item().GetLong("duration", 0));
}
bool MiniTournamentAspect::HasProgressReward() const { return Item().Bit(); }

bool MiniTournamentAspect::GetFlag(Enums::MiniTournamentFlags id) const {
    // The unsigned cast makes the shift fill with zeros, and the mask keeps the shift count below
    // 32, where it is defined. With flags 6 (binary 110), id 1 gives true, id 3 gives false, and
    // id 33 reads the same bit as id 1.
    const auto flags = static_cast<std::uint32_t>(Item().GetNum("flags", 0));
    return ((flags >> (static_cast<std::uint32_t>(id) & 31U)) & 1U) != 0;
}

bool MiniTournamentAspect::IntroCompleted() const { return GetFlag(Enums::MiniTournamentFlags::IntroCompleted); }

void MiniTournamentAspect::SetFlag(Enums::MiniTournamentFlags id, bool value) {
    ApplyAction(BrisenKovald::Server::ActionArgs()
                    .WithChoice(Enums::ActionChoice::MarkRead)
                    .WithArg1(static_cast<std::int32_t>(id))
                    .WithFlag(value));
}

void MiniTournamentAspect::MarkIntroComplete() { SetFlag(Enums::MiniTournamentFlags::IntroCompleted, true); }
void MiniTournamentAspect::CollectProgressReward() { ApplyAction(Enums::ActionChoice::Collect); }
void MiniTournamentAspect::RenewScores() { ApplyAction(Enums::ActionChoice::Default); }

}  // namespace Varko::MiniTournament
