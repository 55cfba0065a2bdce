#pragma once
// The wheel screen's fading backdrop, hidden when the game ends.

#include "minigames/varkowheel/view/WheelPanelView.h"

namespace Varko::VarkoWheel::View {

class VarkoWheelFadePanel final : public WheelPanelView {
public:
    ENGINE_CLONEABLE(VarkoWheelFadePanel)
    VarkoWheelFadePanel() = default;
    VarkoWheelFadePanel(const VarkoWheelFadePanel&) = default;
};

}  // namespace Varko::VarkoWheel::View
