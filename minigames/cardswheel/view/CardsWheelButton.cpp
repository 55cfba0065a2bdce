/*
 * Switches a button on and off and lets a caller wait out its disabling animation, whose two
 * events set and clear the flag the wait loop reads. With no button attached, switching does
 * nothing and the state reads as disabled.
 */
#include "minigames/cardswheel/view/CardsWheelButton.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/ui/Button.h"

namespace Varko::CardsWheel::View {

CardsWheelButton::CardsWheelButton() {
    // A function-local static runs its initialiser once, so the events are registered a single
    // time however many buttons are constructed.
    static const bool registered = [] {
        Engine::AnimationEvents::Register<CardsWheelButton>("OnEnabled", &CardsWheelButton::OnEnabled);
        Engine::AnimationEvents::Register<CardsWheelButton>("OnDisabled", &CardsWheelButton::OnDisabled);
        return true;
    }();
    (void)registered;
}

void CardsWheelButton::OnCloned(const Engine::CloneMap& map) { button = map.Map(button); }

void CardsWheelButton::Enable() {
    if (auto* pressed = button.Get()) pressed->SetInteractable(true);
}

void CardsWheelButton::Disable() {
    if (auto* pressed = button.Get()) pressed->SetInteractable(false);
}

bool CardsWheelButton::Enabled() const {
    const auto* pressed = button.Get();
    return pressed != nullptr && pressed->Interactable();
}

Engine::Routine CardsWheelButton::DisableAsync() {
    // The object may be destroyed between frames, so the loop checks this reference before it
    // reads the flag.
    const Engine::Ref<CardsWheelButton> self(this);
    Disable();
    while (self.Get() != nullptr && self->isDisabled) co_await Engine::NextFrame();
}

}  // namespace Varko::CardsWheel::View
