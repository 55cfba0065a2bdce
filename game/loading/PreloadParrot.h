#pragma once
// The loading screen's splash: a parrot hit by one of four surprises as start-up ends.

#include <string>

#include "core/views/framework/GameBehaviour.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

namespace Engine {
class GameObject;
class SkeletonAnimation;
}

namespace Varko::Splash {

/// On its first frame it picks one of two parrot skeletons and the final animation with its
/// sound and vibration (energy and rocket a third of the time each, gift box and safe a sixth
/// each). `FinalPreloadanimation` plays it; the start-up waits for its end before the first
/// screen.
class PreloadParrot final : public Framework::GameBehaviour {
public:
    PreloadParrot() = default;
    ENGINE_CLONEABLE(PreloadParrot)

    Engine::Ref<Engine::GameObject> skeleton1;
    Engine::Ref<Engine::GameObject> skeleton2;
    std::string animName;
    /// The sound id and the vibration pattern id are the same string.
    std::string sfxId;
    std::string hapticEventId;

    /// Starts the final animation on this component and returns the routine to wait for.
    Engine::RoutineHandle FinalPreloadanimation();
    /// The draw's choice (r from [0, 3), `second` from [0, 2) when r ≥ 2); tests.
    void Choose(float r, float second);
    [[nodiscard]] Engine::SkeletonAnimation* ActiveSkeletonOrNull() const;

protected:
    void Start() override;

private:
    Engine::Routine FinalRoutine();
};

}  // namespace Varko::Splash
