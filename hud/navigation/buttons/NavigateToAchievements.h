#pragma once
// A navigation button: shows the achievements screen.

#include "widgets/navigation/NavigationButtonBase.h"

namespace Varko::Navigation {

/// Shows the achievements screen.
class NavigateToAchievements final : public NavigationButtonBase {
public:
    ENGINE_CLONEABLE(NavigateToAchievements)

protected:
    Engine::Routine NavigateRoutine() override;
};

}  // namespace Varko::Navigation
