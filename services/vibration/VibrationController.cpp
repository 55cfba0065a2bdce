#include "services/vibration/VibrationController.h"

#include "assets/config/ConfigManager.h"
#include "services/vibration/VibrationBank.h"

namespace Varko::Vibration {

VibrationController::VibrationController(Core::ConfigManager* configManager, Platform::Haptics& haptics,
                                         Vibration::VibrationManager::RoutineStarter startRoutine)
    : mVibrationManager(haptics, std::move(startRoutine)), configManager(configManager) {}

bool VibrationController::Initialize() {
    if (configManager == nullptr) return false;
    const auto config = configManager->GetVibrationConfig<Settings::VibrationConfig>();
    return Initialize(config.get());
}

bool VibrationController::Initialize(const Settings::VibrationConfig* config) {
    if (config == nullptr) return false;
    mVibrationManager.AddBank(config->defaultVibrationBank);  // a second start-up's add is refused
    return true;
}

}  // namespace Varko::Vibration
