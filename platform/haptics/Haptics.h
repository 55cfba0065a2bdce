#pragma once
// Stand-in of the haptics plug-in: nothing vibrates; every call that would is recorded, and the
// device's abilities are set by the executable or the tests.

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class RoutineHost;
}

namespace Platform {

/// The haptic types of the plug-in.
enum class HapticTypes : std::int32_t {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = -1,
};

/// One call that reached the device.
struct HapticCall {
    enum class Kind { AdvancedPattern, Haptic, ContinuousStart, ContinuousStop };
    Kind kind = Kind::Haptic;
    HapticTypes type = HapticTypes::None;  ///< the haptic type, or the fallback type of a pattern
    std::string ahap;
    std::vector<std::int64_t> timings;
    std::vector<std::int32_t> amplitudes;
    int repeat = -1;
    std::vector<std::int64_t> rumbleTimings;
    std::vector<std::int32_t> rumbleLowAmplitudes;
    std::vector<std::int32_t> rumbleHighAmplitudes;
    int rumbleRepeat = -1;
    float intensity = 0.0f;
    float sharpness = 0.0f;
    float durationSeconds = 0.0f;
    bool allowRumble = false;
    int controllerIndex = -1;
    bool threaded = false;
    bool fullIntensity = false;
};

/// The haptics plug-in of the device. Main thread only.
///
/// The global switch (`HapticsActive`, on by default) gates nothing here: the plug-in, like the
/// real one, leaves that test to its callers. A device without a vibrator still records calls.
class Haptics final {
public:
    static Haptics& Instance();

    [[nodiscard]] bool HapticsActive() const { return hapticsActive; }
    void SetHapticsActive(bool active) { hapticsActive = active; }
    [[nodiscard]] bool DeviceSupportsAmplitudeControl() const { return amplitudeControl; }
    /// Scripts the device (true by default).
    void SetAmplitudeControl(bool supported) { amplitudeControl = supported; }

    void AdvancedHapticPattern(const std::string& ahap, const std::vector<std::int64_t>& timings,
                               const std::vector<std::int32_t>& amplitudes, int repeat,
                               const std::vector<std::int64_t>& rumbleTimings,
                               const std::vector<std::int32_t>& rumbleLowAmplitudes,
                               const std::vector<std::int32_t>& rumbleHighAmplitudes, int rumbleRepeat,
                               HapticTypes fallbackType, Engine::RoutineHost* host, int controllerIndex,
                               bool threaded);
    void Haptic(HapticTypes type, bool defaultToRegularVibrate, bool allowRumble, Engine::RoutineHost* host,
                int controllerIndex);
    void ContinuousHaptic(float intensity, float sharpness, float durationSeconds, HapticTypes fallbackType,
                          Engine::RoutineHost* host, bool allowRumble, int controllerIndex, bool threaded,
                          bool fullIntensity);
    void StopContinuousHaptic(bool allowRumble);

    [[nodiscard]] const std::vector<HapticCall>& Calls() const { return calls; }
    void ClearCalls() { calls.clear(); }
    /// Calls cleared, switch on, amplitude control on.
    void Reset();

private:
    std::vector<HapticCall> calls;
    bool hapticsActive = true;
    bool amplitudeControl = true;
};

}  // namespace Platform
