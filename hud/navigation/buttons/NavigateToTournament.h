#pragma once
// A navigation button: shows the tournament standings, or the tournament's pop-up instead.

#include "widgets/navigation/NavigationButtonBase.h"

namespace Varko::Navigation {

/// Shows the tournament standings, or the tournament's pop-up instead.
class NavigateToTournament final : public NavigationButtonBase {
public:
    ENGINE_CLONEABLE(NavigateToTournament)

protected:
    Engine::Routine NavigateRoutine() override;
};

}  // namespace Varko::Navigation
