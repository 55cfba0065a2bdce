#pragma once

#include <cstdint>
#include <string>

namespace Varko::Core {

/// The shared timers; a member's name is the timer's name in `Timers`.
enum class TimerId : std::int32_t {
    None = 0,
    TournamentStart = 100,
    TournamentEnd = 101,
    LocationDefendedBonusAwait = 200,
    EnergyRegeneration = 300,
    PersonalEvent = 400,
    PersonalEventTimeBonus = 410,
    CardWheelNext = 500,
    ShuffleTurn = 600,
    ShuffleMatching = 601,
    TimerWorldShield = 701,
    DailyQuest = 800,
    Competition = 900,
    MiniTournament = 1000,
};

/// The member's name, or the decimal value for a number that names no timer.
[[nodiscard]] std::string ToString(TimerId id);

}  // namespace Varko::Core
