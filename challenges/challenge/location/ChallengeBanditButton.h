#pragma once
// The button of a challenge's location that opens the challenge's slot machine.

#include "core/features/ChallengeId.h"
#include "widgets/navigation/NavigationButtonBase.h"

namespace Varko::Features {
class IChallenges;
}

namespace Varko::Challenge {

/// Hides itself for an ended challenge or one without a record.
class ChallengeBanditButton final : public Navigation::NavigationButtonBase {
public:
    ENGINE_CLONEABLE(ChallengeBanditButton)

protected:
    void Awake() override;
    void OnEnable() override;
    Engine::Routine NavigateRoutine() override;

private:
    Features::IChallenges* challenges = nullptr;
    Features::ChallengeId challengeId;
};

}  // namespace Varko::Challenge
