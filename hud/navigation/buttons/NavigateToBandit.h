#pragma once
// A navigation button: shows the slot-machine screen of the current slot location.

#include "widgets/navigation/NavigationButtonBase.h"

namespace Varko::Navigation {

/// Shows the slot-machine screen of the current slot location.
class NavigateToBandit final : public NavigationButtonBase {
public:
    ENGINE_CLONEABLE(NavigateToBandit)

protected:
    Engine::Routine NavigateRoutine() override;
};

}  // namespace Varko::Navigation
