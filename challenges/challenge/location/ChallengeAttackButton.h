#pragma once
// The attack button of a challenge's attack variants: a tap fires once, a long press switches the
// automatic fire on.

#include <string>

#include "challenges/challenge/views/TemplateEvent.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
class ParticleSystem;
}

namespace Varko::Challenge {

/// The template binds its pointer down and up to `OnDown` / `OnUp`, `fastClick` to the location's
/// `OnFastClick`, `longClick` to the location's `OnLongClick` and to `SetLongSwitchedOn`.
class ChallengeAttackButton final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(ChallengeAttackButton)
    ChallengeAttackButton() = default;
    ChallengeAttackButton(const ChallengeAttackButton& other);

    void OnDown();
    void OnUp();
    void SetLongSwitchedOn();
    void SetLongSwitchedOff();
    [[nodiscard]] bool IsDown() const { return _isDown; }
    [[nodiscard]] bool LongSwitchedOn() const { return _longSwitchedOn; }
    void OnCloned(const Engine::CloneMap& map) override;

    float delayLongClick = 0.5F;
    Engine::Ref<Engine::ParticleSystem> particles;
    Engine::Ref<Engine::Animator> animator;
    std::string buttonLongPressedState = "ButtonLongPressed";
    std::string defaultState = "Default";
    std::string isDownBool = "IsDown";
    std::string longPressBool = "LongPress";
    View::TemplateEvent<> fastClick;
    View::TemplateEvent<> longClick;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void UpdateAnimator();
    void PlayParticles();

    float _downTime = 0;
    bool _isDown = false;
    bool _longSwitchedOn = false;
    bool _secondStart = false;
};

}  // namespace Varko::Challenge
