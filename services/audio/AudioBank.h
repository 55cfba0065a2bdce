#pragma once

#include <string>

#include "assets/collections/Dictionary.h"
#include "services/audio/AudioEvent.h"

namespace Varko::Audio::Settings {

/// A table of sound events by id.
class AudioBank : public Framework::Collections::Dictionary<std::string, AudioEvent> {
public:
    /// The event of that id, or null.
    [[nodiscard]] AudioEvent* Find(const std::string& id) { return FindItem(id); }
};

}  // namespace Varko::Audio::Settings
