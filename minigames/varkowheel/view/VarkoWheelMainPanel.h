#pragma once
// The wheel screen's main background panel, hidden when the game ends.

#include "minigames/varkowheel/view/WheelPanelView.h"

namespace Varko::VarkoWheel::View {

class VarkoWheelMainPanel final : public WheelPanelView {
public:
    ENGINE_CLONEABLE(VarkoWheelMainPanel)
    VarkoWheelMainPanel() = default;
    VarkoWheelMainPanel(const VarkoWheelMainPanel&) = default;
};

}  // namespace Varko::VarkoWheel::View
