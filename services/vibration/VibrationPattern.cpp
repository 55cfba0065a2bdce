/*
 * Builds vibration patterns, banks and the configuration from bundle JSON, checking the pattern
 * and configuration values before they reach the haptics code. Each class pairs a `Type()`, which
 * names the asset type and its loader, with a `FromJson()` that returns a new object or throws. A
 * configuration resolves its bank through the load context, and a bank fills its rows through the
 * shared row reader. Bad pattern values throw `std::invalid_argument`, so no half-filled pattern
 * is returned.
 */
#include "services/vibration/VibrationPattern.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "assets/collections/StoredRows.h"
#include "services/vibration/VibrationBank.h"

namespace Varko::Vibration::Settings {

namespace Bundles = Framework::Bundles;

namespace {

// A waveform longer than this is no haptic pattern; the bound keeps a bad bundle from allocating.
constexpr std::size_t kMaxFormSteps = 1024;

// Names are compared exactly, including case. A haptic type left out of this table cannot be named
// by a bundle.
constexpr std::array<std::pair<std::string_view, Platform::HapticTypes>, 10> kHapticNames{{
    {"Selection", Platform::HapticTypes::Selection},
    {"Success", Platform::HapticTypes::Success},
    {"Warning", Platform::HapticTypes::Warning},
    {"Failure", Platform::HapticTypes::Failure},
    {"LightImpact", Platform::HapticTypes::LightImpact},
    {"MediumImpact", Platform::HapticTypes::MediumImpact},
    {"HeavyImpact", Platform::HapticTypes::HeavyImpact},
    {"RigidImpact", Platform::HapticTypes::RigidImpact},
    {"SoftImpact", Platform::HapticTypes::SoftImpact},
    {"None", Platform::HapticTypes::None},
}};

// Missing and null both mean no fallback haptic. A misspelt name or a value that is not text falls
// through to the throw, so a typing error in a bundle does not pass as a silent pattern.
Platform::HapticTypes Fallback(const nlohmann::json& json) {
    const auto it = json.find("fallbackType");
    if (it == json.end() || it->is_null()) return Platform::HapticTypes::None;
    if (it->is_string()) {
        const std::string name = it->get<std::string>();
        for (const auto& [known, type] : kHapticNames) {
            if (known == name) return type;
        }
    }
    throw std::invalid_argument("VibrationPattern: unknown fallbackType");
}

// Reads one integer list of the waveform, with `low` and `high` both allowed. A missing or null
// list comes back empty; one bad step rejects the whole list, since skipping it would shift the
// later steps against the other list.
template <typename T>
std::vector<T> Steps(const nlohmann::json& form, const char* key, std::int64_t low, std::int64_t high) {
    std::vector<T> steps;
    const auto it = form.find(key);
    if (it == form.end() || it->is_null()) return steps;
    if (!it->is_array() || it->size() > kMaxFormSteps) throw std::invalid_argument(std::string("VibrationPattern: bad ") + key);
    for (const auto& step : *it) {
        if (!step.is_number_integer()) throw std::invalid_argument(std::string("VibrationPattern: ") + key + " holds no integer");
        // An unsigned number too large for 64 signed bits turns negative here, for example 2^64 -
        // 1 becomes -1, and the lower bound of 0 used by both callers then refuses it.
        const auto value = step.get<std::int64_t>();
        if (value < low || value > high) throw std::invalid_argument(std::string("VibrationPattern: ") + key + " out of range");
        steps.push_back(static_cast<T>(value));
    }
    return steps;
}

}  // namespace

// The static is built on the first call and lives until the program ends, so callers may keep the
// reference.
const Bundles::AssetType& VibrationPattern::Type() {
    static const Bundles::AssetType type{"VibrationPattern", &Bundles::LoadJsonAsset<VibrationPattern>};
    return type;
}

std::shared_ptr<VibrationPattern> VibrationPattern::FromJson(const nlohmann::json& json, Bundles::AssetLoadContext& context) {
    if (!json.is_object()) throw std::invalid_argument("VibrationPattern is not an object");
    auto pattern = std::make_shared<VibrationPattern>();
    pattern->id = Bundles::TextOrEmpty(json, "id");
    // Only the last extension is cut off: a path ending in `/Win.json` gives the id `Win`.
    if (pattern->id.empty()) pattern->id = std::filesystem::path(std::string(context.Path())).stem().string();
    pattern->fallbackType = Fallback(json);
    const auto form = json.find("vibrationForm");
    // Without a form, `Pattern()` and `Amplitudes()` return null and the manager uses the fallback
    // type. An empty object still makes a form, with two empty lists.
    if (form != json.end() && !form->is_null()) {
        if (!form->is_object()) throw std::invalid_argument("VibrationPattern: vibrationForm is not an object");
        auto built = std::make_shared<VibrationForm>();
        // Timings up to an hour in milliseconds; amplitudes as the Android vibrator takes them.
        built->Pattern = Steps<std::int64_t>(*form, "Pattern", 0, 3'600'000);
        built->Amplitudes = Steps<std::int32_t>(*form, "Amplitudes", 0, 255);
        pattern->vibrationForm = std::move(built);
    }
    const auto ahap = json.find("ahapAsset");
    if (ahap != json.end() && !ahap->is_null()) {
        if (!ahap->is_string()) throw std::invalid_argument("VibrationPattern: ahapAsset is not text");
        pattern->ahapAsset = ahap->get<std::string>();
    }
    const auto delay = json.find("delay");
    if (delay != json.end()) {
        // The type test must stay first, because `get<double>()` on text would throw the JSON
        // library's own exception. A null delay is refused here, unlike a null in the members
        // above. Both 0 and 3600 are accepted.
        if (!delay->is_number() || !std::isfinite(delay->get<double>()) || delay->get<double>() < 0 || delay->get<double>() > 3600) {
            throw std::invalid_argument("VibrationPattern: delay is not a number of seconds");
        }
        pattern->delay = delay->get<float>();
    }
    return pattern;
}

const Bundles::AssetType& VibrationBank::Type() {
    static const Bundles::AssetType type{"VibrationBank", &Bundles::LoadJsonAsset<VibrationBank>};
    return type;
}

std::shared_ptr<VibrationBank> VibrationBank::FromJson(const nlohmann::json& json, Bundles::AssetLoadContext& context) {
    auto bank = std::make_shared<VibrationBank>();
    Framework::Collections::LoadStoredRows(json, context, *bank);
    return bank;
}

const Bundles::AssetType& VibrationConfig::Type() {
    static const Bundles::AssetType type{"VibrationConfig", &Bundles::LoadJsonAsset<VibrationConfig>};
    return type;
}

std::shared_ptr<VibrationConfig> VibrationConfig::FromJson(const nlohmann::json& json, Bundles::AssetLoadContext& context) {
    if (!json.is_object()) throw std::invalid_argument("VibrationConfig is not an object");
    auto config = std::make_shared<VibrationConfig>();
    const auto bank = json.find("defaultVibrationBank");
    if (bank == json.end() || bank->is_null()) return config;
    // A value that is not an object gets the end iterator, and the next test stops before `ref`
    // could be read.
    const auto ref = bank->is_object() ? bank->find("$ref") : bank->end();
    if (!bank->is_object() || ref == bank->end() || !ref->is_string()) {
        throw std::invalid_argument("VibrationConfig: defaultVibrationBank is no reference");
    }
    // The cast gives null for an asset of another class, which leaves the configuration without a
    // default bank, just as a missing key does.
    config->defaultVibrationBank = std::dynamic_pointer_cast<VibrationBank>(context.Resolve(ref->get<std::string>(), VibrationBank::Type()));
    return config;
}

}  // namespace Varko::Vibration::Settings
