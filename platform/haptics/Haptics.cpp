/*
 * Turns each haptic request into a `HapticCall` and appends it to one list, in the order of the
 * calls. The four request methods differ in the kind they set and the fields they fill; the other
 * fields keep the defaults of `HapticCall`. Neither device switch is consulted on the way, so a
 * request is recorded even when they are off.
 */
#include "platform/haptics/Haptics.h"

namespace Platform {

Haptics& Haptics::Instance() {
    static Haptics instance;
    return instance;
}

// Vectors are copied as given: their lengths are not compared, and empty ones are recorded too.
// `allowRumble` is no parameter here, so it stays false in the record.
void Haptics::AdvancedHapticPattern(const std::string& ahap, const std::vector<std::int64_t>& timings,
                                    const std::vector<std::int32_t>& amplitudes, int repeat,
                                    const std::vector<std::int64_t>& rumbleTimings,
                                    const std::vector<std::int32_t>& rumbleLowAmplitudes,
                                    const std::vector<std::int32_t>& rumbleHighAmplitudes, int rumbleRepeat,
                                    HapticTypes fallbackType, Engine::RoutineHost* /*host*/, int controllerIndex,
                                    bool threaded) {
    HapticCall call;
    call.kind = HapticCall::Kind::AdvancedPattern;
    call.type = fallbackType;
    call.ahap = ahap;
    call.timings = timings;
    call.amplitudes = amplitudes;
    call.repeat = repeat;
    call.rumbleTimings = rumbleTimings;
    call.rumbleLowAmplitudes = rumbleLowAmplitudes;
    call.rumbleHighAmplitudes = rumbleHighAmplitudes;
    call.rumbleRepeat = rumbleRepeat;
    call.controllerIndex = controllerIndex;
    call.threaded = threaded;
    calls.push_back(std::move(call));
}

// `defaultToRegularVibrate` and the host leave no trace in the record, so calls that differ only
// in them look the same.
void Haptics::Haptic(HapticTypes type, bool /*defaultToRegularVibrate*/, bool allowRumble, Engine::RoutineHost* /*host*/,
                     int controllerIndex) {
    HapticCall call;
    call.kind = HapticCall::Kind::Haptic;
    call.type = type;
    call.allowRumble = allowRumble;
    call.controllerIndex = controllerIndex;
    calls.push_back(std::move(call));
}

// Records the start only. The duration is stored and no stop is added when it has passed; a
// `ContinuousStop` entry comes from `StopContinuousHaptic` alone.
void Haptics::ContinuousHaptic(float intensity, float sharpness, float durationSeconds, HapticTypes fallbackType,
                               Engine::RoutineHost* /*host*/, bool allowRumble, int controllerIndex, bool threaded,
                               bool fullIntensity) {
    HapticCall call;
    call.kind = HapticCall::Kind::ContinuousStart;
    call.type = fallbackType;
    call.intensity = intensity;
    call.sharpness = sharpness;
    call.durationSeconds = durationSeconds;
    call.allowRumble = allowRumble;
    call.controllerIndex = controllerIndex;
    call.threaded = threaded;
    call.fullIntensity = fullIntensity;
    calls.push_back(std::move(call));
}

// Carries no link to the start it ends: type stays `None` and the controller index -1, so a reader
// pairs them by their order.
void Haptics::StopContinuousHaptic(bool allowRumble) {
    HapticCall call;
    call.kind = HapticCall::Kind::ContinuousStop;
    call.allowRumble = allowRumble;
    calls.push_back(std::move(call));
}

// Unlike `ClearCalls`, this also restores both switches, undoing what a test scripted.
void Haptics::Reset() {
    calls.clear();
    hapticsActive = true;
    amplitudeControl = true;
}

}  // namespace Platform
