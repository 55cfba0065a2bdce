#pragma once

#include "services/vibration/VibrationManager.h"

namespace Varko::Core {
class ConfigManager;
}

namespace Varko::Vibration {

namespace Settings {
class VibrationConfig;
}

/// Holds the one `VibrationManager` and gives it the default bank at every start-up. Made once
/// by the game context.
class VibrationController final {
public:
    /// `configManager` may be null (then `Initialize()` answers false).
    VibrationController(Core::ConfigManager* configManager, Platform::Haptics& haptics,
                        VibrationManager::RoutineStarter startRoutine);

    [[nodiscard]] Vibration::VibrationManager& VibrationManager() { return mVibrationManager; }

    /// Reads the vibration configuration (throws `AssetNotFoundException` when no loaded bundle
    /// holds it) and adds its default bank; false without a configuration.
    bool Initialize();
    bool Initialize(const Settings::VibrationConfig* config);

    Vibration::VibrationManager mVibrationManager;

private:
    Core::ConfigManager* configManager;
};

}  // namespace Varko::Vibration
