#pragma once
// What the attack and raid controllers reach of the navigation and the persistent routine host.

#include <string_view>

#include "engine/routines/Routine.h"

namespace Engine {
class GameObject;
class RoutineHost;
}

namespace Varko::Features {

/// The game context implements it over the navigation and `Game`. Main thread only.
class IMinigameNavigation {
public:
    virtual ~IMinigameNavigation() = default;
    /// A new attack pushes the attack screen; a target switch replaces it.
    virtual Engine::RoutineHandle NavigateToAttack(bool newAttack) = 0;
    virtual Engine::RoutineHandle NavigateToRaid() = 0;
    virtual Engine::RoutineHandle NavigateBack() = 0;
    /// The host of routines that outlive every screen; null while there is none.
    [[nodiscard]] virtual Engine::RoutineHost* PersistentHostOrNull() = 0;
    /// Moves the renderers below `root` from the sorting layer `from` to `to`.
    virtual void ChangeSortingLayerRecursive(Engine::GameObject& root, std::string_view from, std::string_view to) = 0;
};

}  // namespace Varko::Features
