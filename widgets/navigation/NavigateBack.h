#pragma once
// A navigation button: leaves the top content.

#include "widgets/navigation/NavigationButtonBase.h"

namespace Varko::Navigation {

/// Leaves the top content, only while no navigation and no important animation runs; otherwise a
/// press does nothing.
class NavigateBack final : public NavigationButtonBase {
public:
    ENGINE_CLONEABLE(NavigateBack)

protected:
    Engine::Routine NavigateRoutine() override;
};

}  // namespace Varko::Navigation
