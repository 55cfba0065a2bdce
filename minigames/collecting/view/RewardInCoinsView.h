#pragma once
// The coin counter of a won collect game.

#include <cstdint>

#include "assets/animation/IAnimationComplete.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
class ParticleSystem;
}
namespace Varko::Util::UI {
class CounterView;
}

namespace Varko::Collecting::View {

/// Animator: bools "Visibility" and "Title", trigger "Bubble"; the state "Appear" ends the
/// appearance.
class RewardInCoinsView final : public Framework::GameBehaviour, public Framework::Animation::IReceiverOfExitState {
public:
    ENGINE_CLONEABLE(RewardInCoinsView)
    RewardInCoinsView() = default;
    RewardInCoinsView(const RewardInCoinsView& other);
    void OnCloned(const Engine::CloneMap& map) override;

    /// The counter's current value (0 without one).
    [[nodiscard]] std::int64_t Value() const;
    [[nodiscard]] bool TitleVisible() const;
    void SetTitleVisible(bool value);
    [[nodiscard]] bool Visible() const;
    void SetVisible(bool value);

    /// Shows the value at once and waits for the appearance.
    Engine::Routine ShowRoutine(std::int64_t value);
    /// False without an animator.
    bool Bubble();
    /// Counts to the value over `changeValueDuration`; requires the counter.
    Engine::Routine ChangeCounterRoutine(std::int64_t value);
    void Hide();

    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Util::UI::CounterView> coinsCounter;
    Engine::Ref<Engine::ParticleSystem> raysEffect;
    float changeValueDuration = 1.0F;

private:
    bool appearAnimationPlaying = false;
};

}  // namespace Varko::Collecting::View
