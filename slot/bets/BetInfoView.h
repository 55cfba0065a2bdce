#pragma once
// The bet pop-up shown for a moment after the player changes the bet.

#include <cstdint>

#include "assets/views/components/StateComponent.h"
#include "engine/Event.h"

namespace Engine {
class Animator;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Bandit {

/// Hidden, shown (a click), timer running (after its appear animation called `OnAppear`), hidden
/// again after `lifeTime` seconds, then `HideEvent` with the bet once its disappear animation
/// called `OnDisappear`. A new click restarts the time. Main thread only.
class BetInfoView final : public Util::Components::StateComponent {
public:
    BetInfoView() = default;
    /// Copies the authored fields; a copy's event starts without subscribers.
    BetInfoView(const BetInfoView& other);
    BetInfoView& operator=(const BetInfoView&) = delete;
    ENGINE_CLONEABLE(BetInfoView)

    // Authored
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Framework::TextFormatEntity> betTextFormat;
    float lifeTime = 1;

    std::int32_t betValue = -1;
    float time = 0;

    Engine::Event<std::int32_t> HideEvent;

    void Show(std::int32_t bet);
    /// The animator's bool "Visibility"; false without an animator.
    [[nodiscard]] bool Visibility() const;
    void SetVisibility(bool value);
    [[nodiscard]] bool TimerRun() const { return timerRun; }

    /// Called by its animation.
    void OnAppear() { timerRun = true; }
    void OnDisappear() { HideEvent.Invoke(betValue); }

protected:
    void Update() override;
    void OnEnable() override;
    void OnUpdateState() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    bool timerRun = false;
    bool visibility = false;
};

}  // namespace Varko::Bandit
