#pragma once
// A navigation button: shows the shuffle duel.

#include "widgets/navigation/NavigationButtonBase.h"

namespace Varko::Navigation {

/// Shows the shuffle duel.
class NavigateToShuffle final : public NavigationButtonBase {
public:
    ENGINE_CLONEABLE(NavigateToShuffle)

protected:
    Engine::Routine NavigateRoutine() override;
};

}  // namespace Varko::Navigation
