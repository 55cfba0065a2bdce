/*
 * Reads one sound entry from JSON into an event, checking it member by member. Number and Flag
 * supply the defaults for absent members and throw on wrong types, so a bad entry ends in an
 * exception and never in a half-filled event. The load context supplies the asset path from which
 * a missing id is made.
 */
#include "services/audio/AudioEvent.h"

#include <cmath>
#include <filesystem>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Varko::Audio::Settings {

namespace {

// A float member of a sound entry: absent gives the default; anything but a finite number is
// refused (a bundle is outside input).
float Number(const nlohmann::json& json, const char* key, float fallback) {
    const auto it = json.find(key);
    // Absence alone gives the fallback; an explicit null is not a number and throws.
    if (it == json.end()) return fallback;
    if (!it->is_number()) throw std::invalid_argument(std::string("AudioEvent: ") + key + " is not a number");
    const double value = it->get<double>();
    // The limit also keeps the narrowing below in range: 1e300 is finite but does not fit a float.
    if (!std::isfinite(value) || std::abs(value) > 1e6) throw std::invalid_argument(std::string("AudioEvent: ") + key + " is out of range");
    return static_cast<float>(value);
}

bool Flag(const nlohmann::json& json, const char* key) {
    const auto it = json.find(key);
    if (it == json.end()) return false;
    // Nothing is converted: 1 or "true" in place of true throws.
    if (!it->is_boolean()) throw std::invalid_argument(std::string("AudioEvent: ") + key + " is not a flag");
    return it->get<bool>();
}

}  // namespace

const Framework::Bundles::AssetType& AudioEvent::Type() {
    static const Framework::Bundles::AssetType type{"AudioEvent", &Framework::Bundles::LoadJsonAsset<AudioEvent>};
    return type;
}

std::shared_ptr<AudioEvent> AudioEvent::FromJson(const nlohmann::json& json, Framework::Bundles::AssetLoadContext& context) {
    if (!json.is_object()) throw std::invalid_argument("AudioEvent is not an object");
    auto event = std::make_shared<AudioEvent>();
    // The asset's own name is its id unless the entry names one.
    event->id = Framework::Bundles::TextOrEmpty(json, "id");
    // The stem drops the folders and the last extension: "sounds/ui/Click.json" gives "Click" and
    // "Theme.v2.json" gives "Theme.v2".
    if (event->id.empty()) event->id = std::filesystem::path(std::string(context.Path())).stem().string();
    const auto clip = json.find("audioClip");
    // An event without a clip still loads, but AudioManager then refuses to play it.
    if (clip != json.end() && !clip->is_null()) {
        if (!clip->is_object()) throw std::invalid_argument("AudioEvent: audioClip is not an object");
        const std::string name = Framework::Bundles::TextOrEmpty(*clip, "name");
        const float length = Number(*clip, "length", 0.0f);
        if (name.empty() || length < 0.0f) throw std::invalid_argument("AudioEvent: audioClip needs a name and a length of 0 or more");
        event->audioClip = Engine::AudioClip::Create(name, length);
    }
    // The fallbacks repeat the member initialisers of the class, so change both together or loaded
    // events will differ from those made in code.
    event->volumeScale = Number(json, "volumeScale", 1.0f);
    event->loop = Flag(json, "loop");
    event->single = Flag(json, "single");
    event->fadeDuration = Number(json, "fadeDuration", 2.0f);
    event->delay = Number(json, "delay", 0.0f);
    return event;
}

}  // namespace Varko::Audio::Settings
