#pragma once
// The full-screen cover that hides the change of content during a navigation.

#include <memory>

#include "core/views/framework/GameBehaviour.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
class AnimatorController;
class GameObject;
}

namespace Varko::FX {

/// On the scene object tagged "Varko/FX/Curtain". Its animator's bool "Active" shows the closed
/// curtain (true) or the open one (false); the close and the open animations end by calling
/// `OnAnimationComplete`. Closing plays the sound "Clouds".
///
/// Open --SetState(true)--> Closing --animation complete--> Closed --SetState(false)--> Opening
/// --animation complete--> Open. A request for the resting state the curtain is in changes
/// nothing; one made while an animation runs waits for it. An animation that never reports its
/// end is given up after `MAX_ANIMATION_SECONDS` of real time (error line), so one broken
/// animation cannot hold every later navigation. Routines end with the curtain's object.
/// Main thread only.
class Curtain final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(Curtain)

    static constexpr const char* TAG = "Varko/FX/Curtain";
    static constexpr const char* PARAM_ACTIVE = "Active";
    static constexpr const char* CLOSE_SOUND = "Clouds";
    /// Real seconds after which an animation that has not reported its end counts as ended.
    static constexpr double MAX_ANIMATION_SECONDS = 5.0;
    /// Seconds of the close and the open animations of `Controller`.
    static constexpr float ANIMATION_SECONDS = 0.5F;

    Curtain();
    Curtain(const Curtain& other);

    /// Closes (true) or opens (false) the curtain; the handle's routine ends once the curtain is
    /// in that state. An empty handle when the curtain's object is inactive.
    Engine::RoutineHandle SetState(bool isActive);
    /// Ends the running animation. Called by the curtain's animations only.
    void OnAnimationComplete();

    [[nodiscard]] bool Busy() const { return busy; }

    /// The curtain's animator: bool "Active"; "Open" → "Closing" (its end calls
    /// `OnAnimationComplete`) → "Closed" → "Opening" (the same) → "Open".
    [[nodiscard]] static std::shared_ptr<Engine::AnimatorController> Controller();
    /// Makes `root` a curtain: the tag, an animator running `Controller` and this component.
    static void BuildTemplate(Engine::GameObject& root);

protected:
    void Awake() override;

private:
    Engine::Routine StateRoutine(bool isActive);
    /// Waits until `busy` clears, at most `MAX_ANIMATION_SECONDS`, then clears it with an error.
    Engine::Routine WaitWhileBusy(const char* animation);

    bool busy = false;
    Engine::Ref<Engine::Animator> animator;
};

}  // namespace Varko::FX
