#pragma once

#include "core/views/framework/Mailbox.h"
#include "engine/ecs/Fwd.h"

namespace Varko::Core {
class Timers;
class Timestamps;
}  // namespace Varko::Core
namespace Varko::Framework::Localization {
class LocalizationManager;
}

namespace Varko::Framework {

/// Adds the view-invalidation and composed-text systems to a world, in their frame order:
/// change handling and locale invalidation, then the mailbox and the per-second invalidation,
/// then the compositing (all in the simulation group).
class TextFormatSystems final {
public:
    TextFormatSystems() = delete;

    static void AddTo(Engine::World& world, Localization::LocalizationManager& localization, Core::Timers& timers,
                      Core::Timestamps& timestamps, Mailbox::ChannelResolver channels);
};

}  // namespace Varko::Framework
