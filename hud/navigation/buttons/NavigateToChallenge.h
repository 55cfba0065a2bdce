#pragma once
// A navigation button: back into the location of the challenge entered last.

#include "widgets/navigation/NavigationButtonBase.h"

namespace Varko::Features {
class IChallenges;
}

namespace Varko::Navigation {

/// Enters the location of the challenge at the top of the challenge module's own navigation
/// stack (the main slot machine's id when it is empty). The module comes from the game context's
/// module registry; while there is none a press logs an error and does nothing.
class NavigateToChallenge final : public NavigationButtonBase {
public:
    ENGINE_CLONEABLE(NavigateToChallenge)

protected:
    void Awake() override;
    Engine::Routine NavigateRoutine() override;

private:
    Features::IChallenges* challenges = nullptr;
};

}  // namespace Varko::Navigation
