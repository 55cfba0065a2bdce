#pragma once
// What shows challenge badges: told when a challenge's badge bundle is ready and when it goes.

#include "core/features/ChallengeId.h"
#include "core/modules/IActor.h"

namespace Varko::Challenge {

/// Registered with `IActors` while it shows badges.
class IChallengeBadgeContainer : public virtual Framework::IActor {
public:
    /// The challenge's badge bundle is loaded and its record changed (or first came).
    virtual void UpdateChallengeBadge(Features::ChallengeId id) = 0;
    /// The challenge is gone; its badge bundle was unloaded.
    virtual void RemoveChallengeBadge(Features::ChallengeId id) = 0;
};

}  // namespace Varko::Challenge
