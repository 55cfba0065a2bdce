#pragma once
// A navigation button: shows the team competition's top list (nothing while it is inactive).

#include "widgets/navigation/NavigationButtonBase.h"

namespace Varko::Navigation {

/// Shows the team competition's top list (nothing while it is inactive).
class NavigateToCompetitionTop final : public NavigationButtonBase {
public:
    ENGINE_CLONEABLE(NavigateToCompetitionTop)

protected:
    Engine::Routine NavigateRoutine() override;
};

}  // namespace Varko::Navigation
