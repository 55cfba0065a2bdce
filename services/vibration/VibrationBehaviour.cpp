#include "services/vibration/VibrationBehaviour.h"

#include "core/views/framework/IViewContext.h"
#include "services/vibration/VibrationController.h"
#include "services/vibration/VibrationPattern.h"

namespace Varko::Vibration {

Vibration::VibrationManager* VibrationBehaviour::ManagerOrNull() {
    Framework::IViewContext* context = ContextOrNull();
    VibrationController* controller = context != nullptr ? context->VibrationOrNull() : nullptr;
    return controller != nullptr ? &controller->VibrationManager() : nullptr;
}

void VibrationBehaviour::Start(const std::shared_ptr<Settings::VibrationPattern>& pattern) {
    if (!pattern) return;
    if (Vibration::VibrationManager* manager = ManagerOrNull()) manager->StartVibrationPattern(pattern);
}

void VibrationBehaviour::StartContinuousVibration() {
    if (Vibration::VibrationManager* manager = ManagerOrNull()) {
        manager->StartContinuousVibration(continuousVibrationIntensity, continuousVibrationSharpness,
                                          continuousVibrationDuration);
    }
}

void VibrationBehaviour::StopContinuousVibration() {
    if (Vibration::VibrationManager* manager = ManagerOrNull()) manager->StopContinuousVibration();
}

}  // namespace Varko::Vibration
