#pragma once
// One step of an offer window's progress row: done ("Fixed") or current ("Active").

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
}

namespace Varko::Offers {

/// Animator bools "Active", "Fixed" and "Forcing"; the activation and fixing animations end by
/// calling `OnActivationCompleted` and `OnFixingAnimationCompleted`. Without an animator every
/// flag reads false and nothing runs.
class ProgressPointView final : public Engine::Component {
public:
    /// Registers the animation events its animations call by name.
    ProgressPointView();
    ProgressPointView(const ProgressPointView& other) : Engine::Component(other), animator(other.animator) {}
    ENGINE_CLONEABLE(ProgressPointView)
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] bool Active() const { return Get("Active"); }
    void SetActive(bool value) { Set("Active", value); }
    [[nodiscard]] bool Fixed() const { return Get("Fixed"); }
    void SetFixed(bool value) { Set("Fixed", value); }
    [[nodiscard]] bool Forcing() const { return Get("Forcing"); }
    void SetForcing(bool value) { Set("Forcing", value); }

    /// False without an animator or when already active.
    bool Activate(bool forcing);
    /// False without an animator or when active.
    bool Fix(bool forcing);
    /// The same, then (unless forcing) waits for the animation's end.
    Engine::Routine ActivateAsync(bool forcing);
    Engine::Routine FixAsync(bool forcing);
    void OnActivationCompleted() { isActivationAnimation = false; }
    void OnFixingAnimationCompleted() { isFixingAnimation = false; }

    Engine::Ref<Engine::Animator> animator;

private:
    [[nodiscard]] bool Get(const char* name) const;
    void Set(const char* name, bool value);

    bool isActivationAnimation = false;
    bool isFixingAnimation = false;
};

}  // namespace Varko::Offers
