#include "services/vibration/VibrationButton.h"

#include "core/views/framework/IViewContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "services/vibration/VibrationController.h"
#include "services/vibration/VibrationPattern.h"

namespace Varko::Vibration {

VibrationButton::VibrationButton(const VibrationButton& other)
    : GameBehaviour(other), vibrationPattern(other.vibrationPattern) {}

void VibrationButton::OnEnable() {
    button = Engine::Ref<Engine::Button>(GetGameObject().GetComponent<Engine::Button>());
    if (Engine::Button* b = button.Get()) clickSubscription = b->OnClick().AddListener([this] { OnClick(); });
}

void VibrationButton::OnDisable() {
    if (Engine::Button* b = button.Get()) b->OnClick().RemoveListener(clickSubscription);
    clickSubscription = 0;
}

void VibrationButton::OnClick() {
    Framework::IViewContext* context = ContextOrNull();
    VibrationController* controller = context != nullptr ? context->VibrationOrNull() : nullptr;
    if (controller != nullptr) controller->VibrationManager().StartVibrationPattern(vibrationPattern);
}

}  // namespace Varko::Vibration
