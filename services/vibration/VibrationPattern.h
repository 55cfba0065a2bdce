#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "assets/bundles/Asset.h"
#include "assets/collections/IOwnerId.h"
#include "platform/haptics/Haptics.h"

namespace Varko::Vibration::Settings {

/// The Android waveform of a pattern.
struct VibrationForm {
    /// Timings in milliseconds.
    std::vector<std::int64_t> Pattern;
    /// The amplitude of each timing step, 0-255.
    std::vector<std::int32_t> Amplitudes;
};

/// One named vibration: a waveform and an AHAP text for devices with rich haptics, a fallback
/// haptic type for the others, and a start delay.
class VibrationPattern : public Framework::Bundles::Asset, public Framework::IOwnerId<std::string> {
public:
    std::string id;
    Platform::HapticTypes fallbackType = Platform::HapticTypes::None;
    std::shared_ptr<VibrationForm> vibrationForm;
    /// The pattern in AHAP form (JSON text); none when the asset is missing.
    std::optional<std::string> ahapAsset;
    float delay = 0.0f;  // seconds

    [[nodiscard]] const std::string& Id() const override { return id; }
    void SetId(std::string value) override { id = std::move(value); }
    [[nodiscard]] const std::shared_ptr<VibrationForm>& GetVibrationForm() const { return vibrationForm; }
    [[nodiscard]] Platform::HapticTypes FallbackType() const { return fallbackType; }
    [[nodiscard]] float Delay() const { return delay; }
    [[nodiscard]] const std::optional<std::string>& AhapAsset() const { return ahapAsset; }
    /// The form's timings, or null without a form.
    [[nodiscard]] const std::vector<std::int64_t>* Pattern() const { return vibrationForm ? &vibrationForm->Pattern : nullptr; }
    [[nodiscard]] const std::vector<std::int32_t>* Amplitudes() const {
        return vibrationForm ? &vibrationForm->Amplitudes : nullptr;
    }
    /// By id, culture-invariant (ordinal).
    [[nodiscard]] int CompareTo(const VibrationPattern& other) const { return id.compare(other.id); }

    [[nodiscard]] static const Framework::Bundles::AssetType& Type();
    /// The stored form: {"id", "fallbackType": "<haptic type name>", "vibrationForm": {"Pattern":
    /// [ms, ...], "Amplitudes": [0-255, ...]}, "ahapAsset": "<AHAP text>", "delay"}; absent members
    /// take the defaults, the id the asset's own name. Throws on values out of their range.
    [[nodiscard]] static std::shared_ptr<VibrationPattern> FromJson(const nlohmann::json& json,
                                                                    Framework::Bundles::AssetLoadContext& context);
};

}  // namespace Varko::Vibration::Settings
