#pragma once
// What other features reach of the challenge module, found in the module registry.

#include <utility>
#include <vector>

#include "core/modules/IModule.h"
#include "core/features/ChallengeId.h"
#include "core/features/ChallengeRecords.h"
#include "engine/Event.h"
#include "engine/routines/Routine.h"

namespace Varko::Features {

/// The challenge module as other features see it (registered under this type). The challenges
/// add their records' queries here; the navigation buttons need only the two below.
class IChallenges : public virtual Framework::IModule {
public:
    /// The challenge at the top of the module's own navigation stack; `ChallengeId::Zero` when the
    /// stack is empty.
    [[nodiscard]] virtual ChallengeId LastNavigatedTo() = 0;
    /// Enters the challenge's location; the navigation's handle, or an empty one when rejected.
    virtual Engine::RoutineHandle NavigateToLocation(ChallengeId id) = 0;
    /// The active, unlocked challenges whose badge bundle is loaded, in the module's order.
    [[nodiscard]] virtual std::vector<std::pair<ChallengeId, ChallengeInfo>> ActiveChallenges() = 0;

    /// Raised when the player enters a challenge's location, with the challenge's status.
    Engine::Event<ChallengeStatus> evChallengeLocationEnter;
};

}  // namespace Varko::Features
