#pragma once

#include <cstdint>
#include <functional>

#include "engine/ecs/Fwd.h"

namespace Varko::Framework::Users {

/// Subscribes the user widgets whose format changed (`Changed`) to their user's id through the
/// mailbox, and tags them `Invalid`: a `User` widget to its id, a `Me` widget to the own id at
/// that moment; a widget without a format (or of kind `None`) loses its subscription.
///
/// When the own id changes (the log-in reply), every `Me` widget is tagged `Changed` again, so a
/// widget made before the reply subscribes to the own id and repaints when the own record
/// arrives. The cost of a frame follows the changed widgets; the own id is one comparison, made
/// only in frames in which the world's entities changed or `OwnIdMayHaveChanged` was called
/// (whoever owns the id's source calls it whenever the source's answer may have moved).
///
/// Simulation group, no ordering of its own. The entities are copied out of the queries before
/// any tag or buffer changes. Main thread only.
class UserWidgetFormatChangedHandlingSystem final : public Engine::SystemBase {
public:
    /// The directory's own id; 0 while there is no directory.
    using MyIdSource = std::function<std::int64_t()>;

    explicit UserWidgetFormatChangedHandlingSystem(MyIdSource myId);

    /// Has the own id compared at the next update.
    void OwnIdMayHaveChanged() { RequestUpdate(); }

protected:
    void OnCreate() override;
    void OnUpdate(const Engine::WorldTime& time) override;

private:
    MyIdSource myId;
    std::int64_t lastMyId = 0;
    Engine::EntityQuery* changedUserWidgetQuery = nullptr;
    Engine::EntityQuery* nonInvalidChangedUserWidgetQuery = nullptr;
    /// Every widget; read only when the own id changed (not a gate of the system's updates).
    Engine::EntityQuery* userWidgetQuery = nullptr;
};

}  // namespace Varko::Framework::Users
