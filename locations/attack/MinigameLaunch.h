#pragma once
// The queued navigation to a minigame screen, shared by the attack and the raid.

#include <functional>
#include <initializer_list>
#include <memory>

#include <vector>

#include "engine/routines/Routine.h"
#include "locations/field/FieldItemPawnDesc.h"

namespace com::brisenkovald::game::protocol::MsgActionShared {
class Location;
}

namespace Varko::Core {
class ActionQueue;
class CounterQuery;
class Counters;
}
namespace Varko::Features {
class IMinigameNavigation;
}

namespace Varko::Locations {

/// Counts a pending minigame, queues (priority 0, `conditions`) a routine on the persistent host
/// that moves the win effects tagged `effectTags` from "FX1"/"FX2" to "FX3", runs `navigate` and
/// waits for it, then releases the count. The count is released too when the owner (`alive`) or the
/// host is gone by then.
void LaunchMinigame(Core::ActionQueue& queue, Core::Counters& counters, Features::IMinigameNavigation& navigation,
                    const Core::CounterQuery& conditions, std::shared_ptr<bool> alive,
                    std::initializer_list<const char*> effectTags,
                    std::function<Engine::RoutineHandle(Features::IMinigameNavigation&)> navigate);

/// The target's buildings of an `AttackInfo` or `RaidInfo`, in message order (a raid's half
/// transparent), without click actions.
[[nodiscard]] std::vector<FieldItemPawnDesc> TargetField(const com::brisenkovald::game::protocol::MsgActionShared::Location& location,
                                                         bool forRaid);

/// Queues (priority 0, no important animation) the destruction of the objects tagged `effectTags`.
void DestroyMinigameEffects(Core::ActionQueue& queue, std::initializer_list<const char*> effectTags);

}  // namespace Varko::Locations
