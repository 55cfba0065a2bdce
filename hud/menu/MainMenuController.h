#pragma once

#include <cstdint>

#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"
#include "hud/menu/MainMenuState.h"

namespace Engine {
class Animator;
class Routine;
}
namespace Varko::Focus {
class InputElement;
}

namespace Varko::Hud {

/// The HUD's main menu panel: shown and hidden with the HUD animator's "Show" and "Hide" (and the
/// stage camera's, when it has an animator). While the menu is opening or open it counts as one
/// pop-up (`NumActivePopUps`), so pop-ups and actions waiting for none wait for it to close; the
/// count is always given back, also when the HUD goes while the menu is open. A request during a
/// transition only changes the target, which the running transition picks up when its wait ends.
/// Player requests are ignored while the HUD header is hidden.
class MainMenuController final : public Framework::GameBehaviour {
public:
    enum class TargetStateChangeReason : std::int32_t { TargetStateSetter = 0, PlayerInputEvent = 1 };

    MainMenuController() = default;
    MainMenuController(const MainMenuController& other)
        : GameBehaviour(other), inputElement(other.inputElement), hudAnimator(other.hudAnimator), headerShowed(other.headerShowed) {}
    ENGINE_CLONEABLE(MainMenuController)

    [[nodiscard]] MainMenuState State() const { return state; }
    [[nodiscard]] MainMenuState TargetState() const { return targetState; }
    void SetTargetState(MainMenuState value) { TargetStateChange(value, TargetStateChangeReason::TargetStateSetter); }
    [[nodiscard]] bool StateTransitionLocked() const { return stateTransitionLock != 0; }

    void OnMenuButtonClick();
    void OnBackButtonClick();
    void SetHeaderState(bool showed);
    /// Whether the header shows (the last `SetHeaderState`).
    [[nodiscard]] bool HeaderShowed() const { return headerShowed; }
    void TargetStateChange(MainMenuState newTargetState, TargetStateChangeReason reason);
    /// The length in seconds of the animator's current state on layer 0.
    [[nodiscard]] static float AnimatorStateLength(const Engine::Animator& animator);
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Focus::InputElement> inputElement;
    Engine::Ref<Engine::Animator> hudAnimator;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void StateChange(MainMenuState newState);
    Engine::Routine StateTransitionRoutine();
    void SetInputEnabled(bool enabled);
    void PlayCamera(const char* state, bool atEnd);

    MainMenuState state = MainMenuState::Hidden;
    MainMenuState targetState = MainMenuState::Hidden;
    std::int32_t stateTransitionLock = 0;
    Engine::Ref<Engine::Animator> cameraAnimatorOrNull;
    bool headerShowed = true;
};

}  // namespace Varko::Hud
