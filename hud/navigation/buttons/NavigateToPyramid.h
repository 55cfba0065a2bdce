#pragma once
// A navigation button: shows the friends pyramid.

#include "widgets/navigation/NavigationButtonBase.h"

namespace Varko::Navigation {

/// Shows the friends pyramid.
class NavigateToPyramid final : public NavigationButtonBase {
public:
    ENGINE_CLONEABLE(NavigateToPyramid)

protected:
    Engine::Routine NavigateRoutine() override;
};

}  // namespace Varko::Navigation
