#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Routine;
}
namespace Platform {
class Haptics;
}

namespace Varko::Vibration {

namespace Settings {
class VibrationBank;
class VibrationPattern;
}  // namespace Settings

/// Starts named vibration patterns through the haptics plug-in, deciding only which of its calls
/// to make and when. Ids no bank holds, missing patterns and a switched-off plug-in play nothing
/// and are not errors. Main thread only.
class VibrationManager final {
public:
    /// Starts a routine on the persistent host (so it survives scene changes and ends with a
    /// restart); delayed patterns wait in it.
    using RoutineStarter = std::function<void(Engine::Routine)>;

    VibrationManager(Platform::Haptics& haptics, RoutineStarter startRoutine);

    /// Finds the pattern in the banks and starts it; nothing for an empty or unknown id.
    void StartVibrationPattern(const std::string& patternId);
    /// A delay of exactly 0 plays at once; any other delay waits in a routine first.
    void StartVibrationPattern(const std::shared_ptr<Settings::VibrationPattern>& pattern);
    /// Plays now: the advanced pattern on a device with amplitude control when the pattern has a
    /// full waveform and an AHAP text, else the plain haptic of its fallback type.
    void StartVibrationPatternRaw(const Settings::VibrationPattern* pattern);
    /// Only with haptics on and amplitude control present.
    void StartContinuousVibration(float intensity, float sharpness, float durationSeconds);
    void StopContinuousVibration();

    bool AddBank(const std::shared_ptr<Settings::VibrationBank>& bank);
    bool RemoveBank(const std::shared_ptr<Settings::VibrationBank>& bank);
    [[nodiscard]] std::shared_ptr<Settings::VibrationPattern> FindVibrationPattern(const std::string& patternId) const;

private:
    Platform::Haptics& haptics;
    RoutineStarter startRoutine;
    std::vector<std::shared_ptr<Settings::VibrationBank>> banks;
};

}  // namespace Varko::Vibration
