/*
 * Reports each frame how much of a timer is left: 7500 ms of 30000 gives 0.25.
 */
#include "minigames/shuffle/view/TimeProgress.h"

#include "core/timers/Timers.h"
#include "minigames/IMinigamesViewContext.h"

namespace Varko::Shuffle::View {

void TimeProgress::Update() {
    auto* context = Minigames::InstalledMinigamesContextOrNull();
    const Core::Timers* timers = context != nullptr ? context->TimersOrNull() : nullptr;
    if (timers == nullptr) return;
    const std::int64_t duration = timers->GetDuration(timerId);
    // Without a duration there is nothing to divide by, so no value is sent.
    if (duration <= 0) return;
    updateValue.Invoke(static_cast<float>(timers->GetTimeRestMs(timerId)) / static_cast<float>(duration));
}

}  // namespace Varko::Shuffle::View
