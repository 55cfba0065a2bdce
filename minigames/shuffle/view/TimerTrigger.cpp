/*
 * Compares the timer's whole seconds with those last stored and raises an event on a step of one.
 */
#include "minigames/shuffle/view/TimerTrigger.h"

#include "core/timers/Timers.h"
#include "minigames/IMinigamesViewContext.h"

namespace Varko::Shuffle::View {

void TimerTrigger::Update() {
    auto* context = Minigames::InstalledMinigamesContextOrNull();
    const Core::Timers* timers = context != nullptr ? context->TimersOrNull() : nullptr;
    if (timers == nullptr) return;
    const std::int64_t seconds = timers->GetTimeRestMs(timerId) / 1000;
    if (seconds == timeInSec) return;
    // 10 to 9 ticks, as does 9 to 10; 10 to 7, or the first read after -1, is only stored.
    const bool tick = timeInSec >= 0 && timeInSec - seconds <= 1 && timeInSec - seconds >= -1;
    timeInSec = seconds;
    if (tick) secondsChanged.Invoke();
}

}  // namespace Varko::Shuffle::View
