#pragma once

#include <memory>

#include "core/views/framework/GameBehaviour.h"

namespace Varko::Vibration {

class VibrationManager;
namespace Settings {
class VibrationPattern;
}

/// Lets a scene object vibrate without code: a pattern each when the component is created,
/// destroyed, enabled and disabled (each only when set), one for `DoVibration`, and a
/// continuous haptic with the component's intensity, sharpness and duration.
class VibrationBehaviour : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(VibrationBehaviour)

    std::shared_ptr<Settings::VibrationPattern> awakeVibrationPattern;
    std::shared_ptr<Settings::VibrationPattern> destroyVibrationPattern;
    std::shared_ptr<Settings::VibrationPattern> enableVibrationPattern;
    std::shared_ptr<Settings::VibrationPattern> disableVibrationPattern;
    std::shared_ptr<Settings::VibrationPattern> vibrationPattern;
    float continuousVibrationIntensity = 0.5f;
    float continuousVibrationSharpness = 0.5f;
    float continuousVibrationDuration = 1.0f;  // seconds

    void DoVibration() { Start(vibrationPattern); }
    void StartContinuousVibration();
    void StopContinuousVibration();

protected:
    void Awake() override { Start(awakeVibrationPattern); }
    void OnDestroy() override { Start(destroyVibrationPattern); }
    void OnEnable() override { Start(enableVibrationPattern); }
    void OnDisable() override { Start(disableVibrationPattern); }

private:
    static void Start(const std::shared_ptr<Settings::VibrationPattern>& pattern);
    [[nodiscard]] static Vibration::VibrationManager* ManagerOrNull();
};

}  // namespace Varko::Vibration
