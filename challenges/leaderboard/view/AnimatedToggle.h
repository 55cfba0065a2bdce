#pragma once
// A toggle control whose state drives an animator bool "On".

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
class Toggle;
}

namespace Varko::Leaderboard {

/// Takes the animator and the toggle of its own object when none is set; every change of the
/// toggle's state calls `SetOn`, and so does its creation, with the state then.
class AnimatedToggle : public Engine::Component {
public:
    ENGINE_CLONEABLE(AnimatedToggle)
    static constexpr const char* ON_BOOL = "On";

    AnimatedToggle() = default;
    AnimatedToggle(const AnimatedToggle& other) : Component(other), animator(other.animator), toggle(other.toggle) {}
    void OnCloned(const Engine::CloneMap& map) override;

    virtual void SetOn(bool value);
    [[nodiscard]] bool IsOn() const;

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Toggle> toggle;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::SubscriptionId changed = 0;
};

}  // namespace Varko::Leaderboard
