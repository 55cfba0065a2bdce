#pragma once
// What the collect minigame asks of the screen navigation.

#include "engine/routines/Routine.h"

namespace Varko::Features {

/// The navigation to the collect minigame's screen; the navigation manager's, adapted by the
/// composition root. Main thread only.
class ICollectingNavigation {
public:
    virtual ~ICollectingNavigation() = default;
    /// Pushes the screen behind the curtain (restoring a running game when `resumption`); an
    /// empty handle when another navigation runs.
    virtual Engine::RoutineHandle NavigateToCollecting(bool resumption) = 0;
};

}  // namespace Varko::Features
