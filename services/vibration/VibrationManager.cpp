/*
 * Turns a pattern id, a pattern or plain intensity values into calls on the haptics plug-in. An id
 * is looked up in the banks in the order they were added; the pattern found plays at once or waits
 * in a routine for its delay, and both ways end in `StartVibrationPatternRaw`, which picks the
 * plug-in call. An id can therefore play only after its bank was added.
 */
#include "services/vibration/VibrationManager.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/routines/Routine.h"
#include "platform/haptics/Haptics.h"
#include "services/vibration/VibrationBank.h"
#include "services/vibration/VibrationPattern.h"

namespace Varko::Vibration {

namespace {

// Plays the pattern once the summed game frame time reached its delay. The pattern is held, so a
// bank removed meanwhile does not take it away.
Engine::Routine PlayDelayed(VibrationManager& manager, std::shared_ptr<Settings::VibrationPattern> pattern) {
    // The test comes before the sum, so the frame time of the starting frame counts: a delay of
    // 0.05 s at 0.02 s a frame tests 0, 0.02, 0.04 and 0.06, and plays after three waits. The
    // manager is held by reference and must outlive the routine.
    float elapsed = 0.0f;
    for (;;) {
        if (elapsed >= pattern->Delay()) {
            manager.StartVibrationPatternRaw(pattern.get());
            co_return;
        }
        elapsed += Engine::Time::DeltaTime();
        co_await Engine::NextFrame();
    }
}

}  // namespace

VibrationManager::VibrationManager(Platform::Haptics& haptics, RoutineStarter startRoutine)
    : haptics(haptics), startRoutine(std::move(startRoutine)) {}

void VibrationManager::StartVibrationPattern(const std::string& patternId) {
    if (patternId.empty()) return;
    if (auto pattern = FindVibrationPattern(patternId)) StartVibrationPattern(pattern);
}

void VibrationManager::StartVibrationPattern(const std::shared_ptr<Settings::VibrationPattern>& pattern) {
    if (!pattern) return;
    // Without a starter a delayed pattern is dropped, because calling an empty `std::function`
    // would throw.
    if (pattern->Delay() == 0.0f) {
        StartVibrationPatternRaw(pattern.get());
    } else if (startRoutine) {
        startRoutine(PlayDelayed(*this, pattern));
    }
}

void VibrationManager::StartVibrationPatternRaw(const Settings::VibrationPattern* pattern) {
    // Asked at play time and not when the delay began, so haptics switched off during the wait
    // silence the pattern.
    if (pattern == nullptr || !haptics.HapticsActive()) return;
    const auto* timings = pattern->Pattern();
    const auto* amplitudes = pattern->Amplitudes();
    if (timings != nullptr && amplitudes != nullptr && pattern->AhapAsset() && haptics.DeviceSupportsAmplitudeControl()) {
        haptics.AdvancedHapticPattern(*pattern->AhapAsset(), *timings, *amplitudes, -1, *timings, *amplitudes,
                                      *amplitudes, -1, pattern->FallbackType(), nullptr, -1, false);
        return;
    }
    if (pattern->FallbackType() == Platform::HapticTypes::None) return;  // no vibration
    haptics.Haptic(pattern->FallbackType(), false, false, nullptr, -1);
}

void VibrationManager::StartContinuousVibration(float intensity, float sharpness, float durationSeconds) {
    if (!haptics.HapticsActive() || !haptics.DeviceSupportsAmplitudeControl()) return;
    haptics.ContinuousHaptic(intensity, sharpness, durationSeconds, Platform::HapticTypes::SoftImpact, nullptr, false, -1,
                             false, true);
}

void VibrationManager::StopContinuousVibration() {
    if (!haptics.HapticsActive() || !haptics.DeviceSupportsAmplitudeControl()) return;
    haptics.StopContinuousHaptic(false);
}

bool VibrationManager::AddBank(const std::shared_ptr<Settings::VibrationBank>& bank) {
    // Banks are compared by pointer, so two objects holding the same ids both enter, and the one
    // added first answers.
    if (!bank || std::find(banks.begin(), banks.end(), bank) != banks.end()) return false;
    banks.push_back(bank);
    return true;
}

bool VibrationManager::RemoveBank(const std::shared_ptr<Settings::VibrationBank>& bank) {
    const auto it = std::find(banks.begin(), banks.end(), bank);
    if (it == banks.end()) return false;
    banks.erase(it);
    return true;
}

std::shared_ptr<Settings::VibrationPattern> VibrationManager::FindVibrationPattern(const std::string& patternId) const {
    if (patternId.empty()) return nullptr;
    for (const auto& bank : banks) {
        const Settings::VibrationPattern* found = bank->FindItem(patternId);
        if (found == nullptr) continue;
        // `FindItem` gives a bare pointer. The loop looks for the `shared_ptr` that owns the same
        // row, so that a delayed routine can share ownership of it.
        for (const auto& row : bank->items) {
            if (row.get() == found) return row;
        }
    }
    return nullptr;
}

}  // namespace Varko::Vibration
