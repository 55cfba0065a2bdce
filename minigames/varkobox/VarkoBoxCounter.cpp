/*
 * Keeps a HUD counter in step with the controller's box total. While exposed, each `EvUpdated`
 * only invalidates the state, and the redraw reads the total afresh from the installed controller,
 * showing 0 when there is none.
 */
#include "minigames/varkobox/VarkoBoxCounter.h"

#include "minigames/IMinigamesViewContext.h"
#include "minigames/varkobox/VarkoBoxController.h"

namespace Varko::VarkoBox {

namespace {
VarkoBoxController* InstalledController() {
    auto* context = Minigames::InstalledMinigamesContextOrNull();
    return context != nullptr ? context->VarkoBoxControllerOrNull() : nullptr;
}
}  // namespace

void VarkoBoxCounter::OnExpose() {
    StateComponent::OnExpose();
    // A second expose keeps the first subscription; subscribing again would overwrite `updatedId`
    // and leave the earlier handler impossible to remove.
    if (subscribed != nullptr) return;
    subscribed = InstalledController();
    if (subscribed != nullptr) updatedId = subscribed->EvUpdated.Subscribe([this](VarkoBoxAspect&) { InvalidateState(); });
}

void VarkoBoxCounter::OnDispose() {
    StateComponent::OnDispose();
    if (subscribed != nullptr) subscribed->EvUpdated.Unsubscribe(updatedId);
    subscribed = nullptr;
}

void VarkoBoxCounter::OnUpdateState() {
    const VarkoBoxController* controller = InstalledController();
    const std::int32_t count = controller != nullptr ? controller->AvailableBoxCount() : 0;
    ShowCount(count);
}

}  // namespace Varko::VarkoBox
