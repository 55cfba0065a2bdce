#pragma once
// What the game's scene components reach of the game context.

#include "core/timers/ChannelId.h"

namespace Varko::Core {
class Counters;
}
namespace Varko::Focus {
class FocusManager;
}
namespace Varko::Audio {
class AudioController;
}
namespace Varko::Vibration {
class VibrationController;
}

namespace Varko::Framework {

class IChannel;
class IPriceCatalog;

/// The managers that scene components of the view framework ask the game context for. The game
/// context implements it and installs itself with `GameBehaviour::SetContext`; tests install a
/// small fake. Every getter answers null while the manager does not exist.
class IViewContext {
public:
    virtual ~IViewContext() = default;

    [[nodiscard]] virtual Focus::FocusManager* FocusManagerOrNull() = 0;
    [[nodiscard]] virtual Core::Counters* CountersOrNull() = 0;
    /// The change channel of that id (user directory, timers, timestamps), or null.
    [[nodiscard]] virtual IChannel* ChannelOrNull(ChannelId channelId) = 0;
    /// The shop's catalogue of store prices, or null.
    [[nodiscard]] virtual IPriceCatalog* PriceCatalogOrNull() = 0;
    /// The sound entry point, or null.
    [[nodiscard]] virtual Audio::AudioController* AudioOrNull() { return nullptr; }
    /// The vibration entry point, or null.
    [[nodiscard]] virtual Vibration::VibrationController* VibrationOrNull() { return nullptr; }
};

}  // namespace Varko::Framework
