#pragma once
// The reward-factor badge of the collect minigame: its change effects, held back while locked,
// and its apply effects.

#include <cstdint>
#include <vector>

#include "assets/animation/IAnimationComplete.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
class ParticleSystem;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Collecting::View {

/// Animator: bool "Visibility", trigger "Bubble" (until the state "Bubble" exits). A change is
/// drawn (and its effect played) in the first frame in which the badge is not locked.
class RewardFactorView final : public Framework::GameBehaviour, public Framework::Animation::IReceiverOfExitState {
public:
    /// Which apply effect plays.
    enum class Target : std::int32_t { None = -1, Target0 = 0, Target1, Target2, Target3, Target4, Target5 };

    ENGINE_CLONEABLE(RewardFactorView)
    RewardFactorView() = default;
    RewardFactorView(const RewardFactorView& other);
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] std::int32_t Factor() const { return factor; }
    /// Stores it and marks a redraw, without a change effect.
    void SetFactor(std::int32_t value);
    [[nodiscard]] bool Visible() const;
    void SetVisible(bool value);
    [[nodiscard]] std::int32_t LockCount() const { return lockCounter; }

    void ChangeFactor(std::int32_t value);
    void Lock() { ++lockCounter; }
    void Unlock();
    /// Waits `updateStateDuration` while a change may still show; else ends at once.
    Engine::Routine WaitToUpdateState();
    /// 3 s with the defaults: bubble, then the apply effect.
    Engine::Routine ApplyFactorRoutine();
    /// 2 s with the defaults: at once, then the target's apply effect.
    Engine::Routine ApplyFactorRoutine(Target target);

    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Framework::TextFormatEntity> factorTextFormat;
    Engine::Ref<Engine::ParticleSystem> factorEffect;
    Engine::Ref<Engine::ParticleSystem> titleEffect;
    Engine::Ref<Engine::ParticleSystem> applyEffect;
    std::vector<Engine::Ref<Engine::ParticleSystem>> applyEffects;
    float applyBubbleDelay = 1.0F;
    float applyEffectDelay = 1.0F;
    float applyEffectDuration = 1.0F;
    float updateStateDuration = 0.6F;
    float factorBubbleDelay = 0.6F;

protected:
    void Update() override;

private:
    void PlayFactorEffect();
    void PlayTitleEffect();
    void StartBubble();
    Engine::Routine ChangeEffectRoutine();

    std::int32_t factor = 0;
    bool invalidState = false;
    bool invalidFlashState = false;
    std::int32_t lockCounter = 0;
    bool isBubbleAnimationPlaying = false;
};

}  // namespace Varko::Collecting::View
