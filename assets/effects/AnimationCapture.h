#pragma once
// Captures an animator's animation frame by frame at a fixed step until its end event.

#include "assets/effects/CaptureBase.h"
#include "engine/routines/Routine.h"

namespace Engine {
class Animator;
}

namespace Varko::Util {

/// The animator of the object is switched off when created, so only the capture advances it. The
/// frame in which the end event fires is still captured.
class AnimationCapture : public CaptureBase {
public:
    ENGINE_CLONEABLE(AnimationCapture)

    /// From the animation's end event.
    void OnAnimationComplete() { animComplete = true; }

protected:
    void Awake() override;
    void Start() override;
    Engine::Routine Run();
    Engine::Routine CaptureUntilComplete();

    Engine::Ref<Engine::Animator> animator;
    bool animComplete = false;
};

/// The curtain's two halves: "Active" on until the end event, then off until the next.
class CloudsCapture : public AnimationCapture {
public:
    ENGINE_CLONEABLE(CloudsCapture)

protected:
    void Start() override;

private:
    Engine::Routine RunClouds();
};

}  // namespace Varko::Util
