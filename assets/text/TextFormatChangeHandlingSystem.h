#pragma once

#include "engine/ecs/Fwd.h"

namespace Varko::Core {
class Timers;
class Timestamps;
}  // namespace Varko::Core

namespace Varko::Framework {

/// Rebuilds what a composed label depends on after its data changed (`Changed`): the `MailboxId`
/// buffer of the timers and timestamps it shows, the per-second or per-frame redraw tags, and
/// `Invalid`. Whenever it rebuilds a buffer it also tags `SubscriptionChanged`, so the mailbox
/// re-reads the new keys in the same frame.
///
/// Simulation group; the mailbox runs after it. The changed entities are copied out of the
/// query before any tag or buffer is added or removed. Main thread only.
class TextFormatChangeHandlingSystem final : public Engine::SystemBase {
public:
    TextFormatChangeHandlingSystem(Core::Timers& timers, Core::Timestamps& timestamps);

protected:
    void OnCreate() override;
    void OnUpdate(const Engine::WorldTime& time) override;

private:
    Core::Timers& timers;
    Core::Timestamps& timestamps;
    Engine::EntityQuery* changedEachSecond = nullptr;
    Engine::EntityQuery* changed = nullptr;
    Engine::EntityQuery* changedValid = nullptr;
};

}  // namespace Varko::Framework
