#pragma once
// The title over the wheel's reward strip.

#include "minigames/varkowheel/view/WheelPanelView.h"

namespace Varko::VarkoWheel::View {

class VarkoWheelRewardTitle final : public WheelPanelView {
public:
    ENGINE_CLONEABLE(VarkoWheelRewardTitle)
    VarkoWheelRewardTitle() = default;
    VarkoWheelRewardTitle(const VarkoWheelRewardTitle&) = default;
};

}  // namespace Varko::VarkoWheel::View
