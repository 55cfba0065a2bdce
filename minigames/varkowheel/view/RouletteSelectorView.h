#pragma once
// The prize wheel's pointer: its animator turns it and stops it at the sector it is given.

#include <cstdint>
#include <functional>

#include "core/views/framework/GameBehaviour.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
}

namespace Varko::VarkoWheel::View {

/// A rotation starts before the stop sector is known ("Sector" negative: it keeps turning); the
/// sector is set once the server has answered, and the animator slows down, stops there and
/// raises `OnRotationSlowdown` and `OnRotationEnd`. It turns only from its initial state, so it
/// must be reset (`Reset`, ending in `OnResetAnimationEnd`) between two spins. Shared by both
/// wheels.
class RouletteSelectorView : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(RouletteSelectorView)
    /// Registers the animation events.
    RouletteSelectorView();
    RouletteSelectorView(const RouletteSelectorView& other)
        : GameBehaviour(other), animator(other.animator), rotateFast(other.rotateFast) {}
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] bool IsRotation() const { return isRotation; }
    [[nodiscard]] bool InInitialState() const { return inInitialState; }
    /// The animator's "Sector"; the smallest 32-bit integer without an animator.
    [[nodiscard]] std::int32_t Sector() const;
    bool SetSector(std::int32_t index);
    /// Refused while turning, away from the initial state or without an animator.
    bool Rotate(std::int32_t index);
    /// Refused in the initial state, while turning or without an animator.
    bool Reset();
    Engine::Routine ResetAsync();
    /// Ends a rotation that has no sector to stop at: the animator's "Halt" stops it where it
    /// is; it must be reset before the next spin.
    void Halt();

    /// The turn of a selector that took its `Rotate`, as the wheel shows it: the wheel's animator
    /// flag "Particles" on and `setLights(true)` while it turns; both off once it stops or is gone.
    static Engine::Routine LightWhileTurning(Engine::Ref<RouletteSelectorView> selector, Engine::Ref<Engine::Animator> wheel,
                                             std::function<void(bool)> setLights);

    // Animation events.
    void OnRotationStart();
    void OnRotationSlowdown();
    void OnRotationEnd();
    void OnResetAnimationEnd() { isResetAnimation = false; }

    Engine::Ref<Engine::Animator> animator;
    bool rotateFast = false;

private:
    bool isRotation = false;
    bool slowDownSound = false;
    bool inInitialState = true;
    bool isResetAnimation = false;
};

}  // namespace Varko::VarkoWheel::View
