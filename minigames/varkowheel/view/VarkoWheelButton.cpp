/*
 * Shows the wheel's button while the wheel is active and opens the wheel on a click. The actor's
 * update event feeds `SetVarkoWheelActive`, which invalidates the state, and `OnUpdateState` then
 * applies the flag to the button's object. Both subscriptions are made on enable and removed on
 * disable.
 */
#include "minigames/varkowheel/view/VarkoWheelButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "minigames/IMinigamesViewContext.h"
#include "minigames/varkowheel/VarkoWheelActor.h"
#include "minigames/varkowheel/VarkoWheelController.h"

namespace Varko::VarkoWheel::View {

namespace {
VarkoWheelController* ControllerOrNull() {
    // Null when no minigames context is installed; callers then skip their work.
    auto* context = Minigames::InstalledMinigamesContextOrNull();
    return context != nullptr ? context->VarkoWheelControllerOrNull() : nullptr;
}
}  // namespace

void VarkoWheelButton::SetVarkoWheelActive(bool value) {
    // Actor updates that leave the activity unchanged cause no state update.
    if (value == isVarkoWheelActive) return;
    isVarkoWheelActive = value;
    InvalidateState();
}

void VarkoWheelButton::OnEnable() {
    StateComponent::OnEnable();
    auto* pressed = button.Get();
    if (pressed == nullptr) return;
    clickId = pressed->OnClick().AddListener([] {
        // The controller is looked up at each click, so none is held between clicks.
        if (VarkoWheelController* controller = ControllerOrNull()) controller->ShowVarkoWheel();
    });
    if (VarkoWheelController* controller = ControllerOrNull()) {
        updateId = controller->Actor().UpdateEvent.Subscribe([self = Engine::Ref<VarkoWheelButton>(this)](VarkoWheelActor& actor) {
            if (auto* view = self.Get()) view->SetVarkoWheelActive(actor.IsActive());
        });
        // Read once directly, since the event reports only later updates.
        isVarkoWheelActive = controller->Actor().IsActive();
    }
    // Invalidated even if the flag kept its value, because the button's object has not yet been
    // matched to it.
    InvalidateState();
}

void VarkoWheelButton::OnDisable() {
    StateComponent::OnDisable();
    auto* pressed = button.Get();
    if (pressed == nullptr) return;
    pressed->OnClick().RemoveListener(clickId);
    if (VarkoWheelController* controller = ControllerOrNull()) controller->Actor().UpdateEvent.Unsubscribe(updateId);
}

void VarkoWheelButton::OnUpdateState() {
    if (auto* pressed = button.Get()) pressed->GetGameObject().SetActive(isVarkoWheelActive);
}

}  // namespace Varko::VarkoWheel::View
