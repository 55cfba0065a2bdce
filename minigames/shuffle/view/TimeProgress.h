#pragma once
// A shared timer turned into a progress from 1 (start) to 0 (end).

#include "assets/utils/SerializableEvent.h"
#include "core/timers/TimerId.h"
#include "core/views/framework/GameBehaviour.h"

namespace Varko::Shuffle::View {

class TimeProgress final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(TimeProgress)

    Core::TimerId timerId = Core::TimerId::ShuffleTurn;
    Util::SerializableEvent<float> updateValue{"updateValue"};

protected:
    void Update() override;
};

}  // namespace Varko::Shuffle::View
