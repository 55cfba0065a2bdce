#pragma once
// A navigation button: goes home: the content stack becomes one fresh global map.

#include "widgets/navigation/NavigationButtonBase.h"

namespace Varko::Navigation {

/// Goes home: the content stack becomes one fresh global map.
class NavigateHome final : public NavigationButtonBase {
public:
    ENGINE_CLONEABLE(NavigateHome)

protected:
    Engine::Routine NavigateRoutine() override;
};

}  // namespace Varko::Navigation
