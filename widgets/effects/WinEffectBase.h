#pragma once
// The completion every waited-for win effect shares.

#include "assets/animation/IAnimationComplete.h"
#include "assets/utils/SerializableEvent.h"
#include "core/views/framework/GameBehaviour.h"

namespace Varko::FX {

/// `Completed` and `OnAnimationCompleteEvent`; `Complete` sets the one and raises the other the
/// first time only. `OnAnimationComplete` is each effect's own. Main thread only.
class WinEffectBase : public Framework::GameBehaviour, public Framework::Animation::IAnimationComplete {
public:
    [[nodiscard]] Util::SerializableEvent<>& OnAnimationCompleteEvent() override { return onAnimationComplete; }
    [[nodiscard]] bool Completed() const override { return animCompleted; }

    /// Template data: listeners of the completion.
    Util::SerializableEvent<> onAnimationComplete{"onAnimationComplete"};

protected:
    WinEffectBase() = default;
    WinEffectBase(const WinEffectBase& other) : GameBehaviour(other), IAnimationComplete(other), onAnimationComplete(other.onAnimationComplete) {}

    /// False when it had completed already.
    bool Complete() {
        if (animCompleted) return false;
        animCompleted = true;
        onAnimationComplete.Invoke();
        return true;
    }

    bool animCompleted = false;
};

}  // namespace Varko::FX
