#pragma once
// A shared timer turned into a per-second event.

#include <cstdint>

#include "assets/utils/SerializableEvent.h"
#include "core/timers/TimerId.h"
#include "core/views/framework/GameBehaviour.h"

namespace Varko::Shuffle::View {

/// Raises `secondsChanged` each time the whole seconds left on the timer drop by one; a jump (the
/// first frame after enable, another timer) only takes the new value.
class TimerTrigger final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(TimerTrigger)

    Core::TimerId timerId = Core::TimerId::ShuffleTurn;
    Util::SerializableEvent<> secondsChanged{"secondsChanged"};

    /// The whole seconds left as last read (-1 before the first frame after enable).
    [[nodiscard]] std::int64_t Seconds() const { return timeInSec; }

protected:
    void OnEnable() override { timeInSec = -1; }
    void Update() override;

private:
    std::int64_t timeInSec = -1;
};

}  // namespace Varko::Shuffle::View
