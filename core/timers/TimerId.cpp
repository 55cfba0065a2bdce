/*
 * Turns a timer's number into the text under which the registry of timers stores it, so each
 * string here serves as a lookup key and must stay distinct from the others.
 */
#include "core/timers/TimerId.h"

namespace Varko::Core {

std::string ToString(TimerId id) {
    switch (id) {
        case TimerId::None: return "None";
        case TimerId::TournamentStart: return "TournamentStart";
        case TimerId::TournamentEnd: return "TournamentEnd";
        case TimerId::LocationDefendedBonusAwait: return "LocationDefendedBonusAwait";
        case TimerId::EnergyRegeneration: return "EnergyRegeneration";
        case TimerId::PersonalEvent: return "PersonalEvent";
        case TimerId::PersonalEventTimeBonus: return "PersonalEventTimeBonus";
        case TimerId::CardWheelNext: return "CardWheelNext";
        case TimerId::ShuffleTurn: return "ShuffleTurn";
        case TimerId::ShuffleMatching: return "ShuffleMatching";
        case TimerId::TimerWorldShield: return "TimerWorldShield";
        case TimerId::DailyQuest: return "DailyQuest";
        case TimerId::Competition: return "Competition";
        case TimerId::MiniTournament: return "MiniTournament";
    }
    // Reached only by a number without a case above, since the switch has no default: 7 gives "7".
    return std::to_string(static_cast<std::int32_t>(id));
}

}  // namespace Varko::Core
