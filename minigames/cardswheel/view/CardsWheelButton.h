#pragma once
// An animated spin button of the cards wheel.

#include "core/views/framework/GameBehaviour.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

namespace Engine {
class Button;
}

namespace Varko::CardsWheel::View {

/// `Enable`/`Disable` switch the button; the animation events `OnEnabled` and `OnDisabled` mark
/// the disabling animation, which `DisableAsync` waits for.
class CardsWheelButton final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(CardsWheelButton)
    /// Registers the animation events.
    CardsWheelButton();
    CardsWheelButton(const CardsWheelButton& other) : GameBehaviour(other), button(other.button) {}
    void OnCloned(const Engine::CloneMap& map) override;

    void Enable();
    void Disable();
    Engine::Routine DisableAsync();
    [[nodiscard]] bool Enabled() const;
    void OnEnabled() { isDisabled = true; }
    void OnDisabled() { isDisabled = false; }

    Engine::Ref<Engine::Button> button;

private:
    bool isDisabled = false;
};

}  // namespace Varko::CardsWheel::View
