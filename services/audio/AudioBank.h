#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "assets/collections/Dictionary.h"
#include "services/audio/AudioEvent.h"

namespace Varko::Audio::Settings {

/// A table of sound events by id.
class AudioBank : public Framework::Collections::Dictionary<std::string, AudioEvent> {
public:
    /// The event of that id, or null.
    [[nodiscard]] AudioEvent* Find(const std::string& id) { return FindItem(id); }

    [[nodiscard]] static const Framework::Bundles::AssetType& Type();
    /// The stored form: {"items": [{"$ref": "<AudioEvent path>"}, ...]}.
    [[nodiscard]] static std::shared_ptr<AudioBank> FromJson(const nlohmann::json& json,
                                                             Framework::Bundles::AssetLoadContext& context);
};

}  // namespace Varko::Audio::Settings
