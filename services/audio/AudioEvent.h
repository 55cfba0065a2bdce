#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "assets/bundles/Asset.h"
#include "assets/collections/IOwnerId.h"
#include "engine/audio/AudioClip.h"

namespace Varko::Audio::Settings {

/// One sound: the clip and how it is played. Exactly one clip per event; no random choice, no
/// pitch change, no cool-down; `single` is the only cap on simultaneous players.
class AudioEvent : public Framework::Bundles::Asset, public Framework::IOwnerId<std::string> {
public:
    std::string id;
    Engine::AudioClipPtr audioClip;
    float volumeScale = 1.0f;
    bool loop = false;
    /// At most one active player of this clip on the manager.
    bool single = false;
    float fadeDuration = 2.0f;  // seconds
    float delay = 0.0f;         // seconds of game time before the source starts

    [[nodiscard]] const std::string& Id() const override { return id; }
    void SetId(std::string value) override { id = std::move(value); }
    /// By id, culture-invariant (ordinal).
    [[nodiscard]] int CompareTo(const AudioEvent& other) const { return id.compare(other.id); }

    [[nodiscard]] static const Framework::Bundles::AssetType& Type();
    /// The stored form: {"id", "audioClip": {"name", "length"}, "volumeScale", "loop", "single",
    /// "fadeDuration", "delay"}; absent members take the defaults, the id the asset's own name.
    /// Throws on members of the wrong kind or numbers that are not finite.
    [[nodiscard]] static std::shared_ptr<AudioEvent> FromJson(const nlohmann::json& json,
                                                              Framework::Bundles::AssetLoadContext& context);
};

}  // namespace Varko::Audio::Settings
