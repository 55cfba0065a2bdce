/*
 * Registers the five systems and hands each the services it works with. The systems keep
 * localization, timers and timestamps by reference, so these must outlive the world.
 */
#include "assets/text/TextFormatSystems.h"

#include <utility>

#include "assets/text/TextCompositingSystem.h"
#include "assets/text/TextFormatChangeHandlingSystem.h"
#include "assets/text/TextFormatInvalidationSystem.h"
#include "core/views/framework/EachSecondInvalidateSystem.h"
#include "engine/ecs/World.h"

namespace Varko::Framework {

void TextFormatSystems::AddTo(Engine::World& world, Localization::LocalizationManager& localization,
                              Core::Timers& timers, Core::Timestamps& timestamps, Mailbox::ChannelResolver channels) {
    world.AddSystem<TextFormatChangeHandlingSystem>(timers, timestamps);
    world.AddSystem<TextFormatInvalidationSystem>(localization);
    // The mailbox reads the buffers and `SubscriptionChanged` tags that the change handling
    // writes; running before it, it would miss them in that frame.
    world.AddSystem<Mailbox>(std::move(channels)).RunAfter<TextFormatChangeHandlingSystem>();
    world.AddSystem<EachSecondInvalidateSystem>();
    world.AddSystem<TextCompositingSystem>(localization, timers, timestamps);
}

}  // namespace Varko::Framework
