#pragma once
// The cards wheel's reward strip: items only, emptied by its flight.

#include "minigames/varkowheel/view/VarkoWheelRewardView.h"

namespace Varko::CardsWheel::View {

/// The prize wheel's strip that takes no bonus; the end of its flight hides every place (glow
/// back on), lowers "Flight" and empties the strip. Its places are the prize wheel's
/// `VarkoWheelRewardItemView`s.
class CardsWheelRewardView final : public VarkoWheel::View::VarkoWheelRewardView {
public:
    ENGINE_CLONEABLE(CardsWheelRewardView)
    CardsWheelRewardView() { itemsOnly = true; }
    CardsWheelRewardView(const CardsWheelRewardView&) = default;

    void OnFlightStop() override;
};

}  // namespace Varko::CardsWheel::View
