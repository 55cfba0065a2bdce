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
/// add their own queries here; the navigation buttons, the competitions and the challenge header
/// need the ones below. Record changes reach observers through `IActors` (see ChallengeRecords.h).
class IChallenges : public virtual Framework::IModule {
public:
    /// The challenge at the top of the module's own navigation stack; `ChallengeId::Zero` when the
    /// stack is empty.
    [[nodiscard]] virtual ChallengeId LastNavigatedTo() = 0;
    /// Enters the challenge's location; the navigation's handle, or an empty one when rejected.
    virtual Engine::RoutineHandle NavigateToLocation(ChallengeId id) = 0;
    /// The active, unlocked challenges whose badge bundle is loaded, in the module's order.
    [[nodiscard]] virtual std::vector<std::pair<ChallengeId, Features::ChallengeInfo>> ActiveChallenges() = 0;

    /// The challenge's records: true and the record, or false and the empty record for an id
    /// without one.
    virtual bool ChallengeInfo(ChallengeId id, Features::ChallengeInfo& info) = 0;
    virtual bool LocationInfo(ChallengeId id, ChallengeLocationInfo& info) = 0;
    virtual bool RewardInfo(ChallengeId id, ChallengeRewardInfo& info) = 0;
    /// Some reward of the challenge's track can be claimed now.
    [[nodiscard]] virtual bool RewardsAvailableToClaim(ChallengeId id) = 0;

    /// Raised when the player enters a challenge's location, with the challenge's status.
    Engine::Event<ChallengeStatus> evChallengeLocationEnter;
};

}  // namespace Varko::Features
