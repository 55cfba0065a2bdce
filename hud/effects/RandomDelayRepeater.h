#pragma once
// The base of the decorative effects that repeat at random intervals.

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace Varko::FX {

/// From its start, waits a random time from `minDelayTime` to `maxDelayTime` (drawn anew each
/// time), then repeats its action, until disabled or destroyed. Main thread only.
class RandomDelayRepeater : public Engine::Component {
public:
    float minDelayTime = 1;
    float maxDelayTime = 2;

protected:
    RandomDelayRepeater() = default;
    RandomDelayRepeater(const RandomDelayRepeater&) = default;

    void Start() override;
    /// What repeats.
    virtual void Repeat() = 0;
    /// Ends the repeating before the next wait.
    [[nodiscard]] virtual bool Stopped() const { return false; }

private:
    Engine::Routine Loop();
};

}  // namespace Varko::FX
