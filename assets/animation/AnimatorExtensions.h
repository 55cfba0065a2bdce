#pragma once
// Animation events and scene handlers reach the animator and the end of the animation here.

#include <string>

#include "assets/animation/IAnimationComplete.h"
#include "engine/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

namespace Varko::Framework::Animation {

/// `Completed` stays true once the animation has reported its end. The setters do nothing
/// without an animator on the same object.
class AnimatorExtensions : public Engine::Component, public IAnimationComplete {
public:
    ENGINE_CLONEABLE(AnimatorExtensions)
    AnimatorExtensions() = default;
    /// A copy keeps the scene data; code subscribers and the completion are not copied.
    AnimatorExtensions(const AnimatorExtensions& other)
        : Component(other),
          IAnimationComplete(other),
          variableName(other.variableName),
          variable2Name(other.variable2Name),
          DestroyOnDisable(other.DestroyOnDisable),
          onAnimationComplete(other.onAnimationComplete) {}

    std::string variableName;
    std::string variable2Name;
    bool DestroyOnDisable = false;
    Engine::Event<> OnSelfDestroy;

    Util::SerializableEvent<>& OnAnimationCompleteEvent() override { return onAnimationComplete; }
    void OnAnimationComplete() override;
    [[nodiscard]] bool Completed() const override { return completed; }

    void SetValue(bool value);
    void SetValue(float value);
    void SetTrigger();
    void SetTrigger2();
    void DestroySelf();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    bool completed = false;
    Engine::Ref<Engine::Animator> animator;
    Util::SerializableEvent<> onAnimationComplete{"onAnimationComplete"};
};

}  // namespace Varko::Framework::Animation
