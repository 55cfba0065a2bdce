#pragma once
// The coin panel of the collect minigame's introduction: the reward per bet unit, multiplied by
// the bet, then poured into a box.

#include <cstdint>
#include <functional>

#include "assets/animation/IAnimationComplete.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
class GameObject;
class ParticleSystem;
}
namespace Varko::Effects {
class RewardMultiplierView;
}
namespace Varko::Util::UI {
class CounterView;
}

namespace Varko::Collecting::View {

/// Animator: bools "Visibility" and "Title", trigger "Bubble" (until its state exits). The bet
/// badge (`RewardMultiplierView`) shows the bet above 1 and flies onto the counter, where it hides.
class CoinsPanelView final : public Framework::GameBehaviour,
                             public Framework::Animation::IReceiverOfUpdateState,
                             public Framework::Animation::IReceiverOfExitState {
public:
    ENGINE_CLONEABLE(CoinsPanelView)
    CoinsPanelView() = default;
    CoinsPanelView(const CoinsPanelView& other);
    void OnCloned(const Engine::CloneMap& map) override;

    /// The counter's current value (0 without one).
    [[nodiscard]] std::int64_t Value() const;
    /// Counts up to the coins, multiplies them by the bet, flashes, calls `afterCoinsBubble`,
    /// then runs the counter down to 0 over `coinsFlowDuration` and hides.
    Engine::Routine Show(std::int64_t rewardInCoins, std::int32_t rewardMultiplier, std::function<void()> afterCoinsBubble);

    void OnStateUpdate(Engine::Animator&, const Engine::AnimatorStateInfo&, int) override {}
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Util::UI::CounterView> coinsCounter;
    Engine::Ref<Effects::RewardMultiplierView> rewardMultiplierView;
    Engine::Ref<Engine::ParticleSystem> cashFlowEffect;
    Engine::Ref<Engine::ParticleSystem> flashEffect;
    float appearDuration = 0.5F;
    float delayBeforeCashFlow = 0.5F;
    float coinsFlowDuration = 2.0F;
    float rewardMultiplierMoveTime = 0.35F;

private:
    /// The badge's flight onto the counter; `landed` runs at its end.
    void FlyBadge(std::function<void()> landed);

    bool bubbleAnimationIsPlaying = false;
};

}  // namespace Varko::Collecting::View
