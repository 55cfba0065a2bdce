/*
 * Ends the strip's flight by emptying it before clearing the flight flag.
 */
#include "minigames/cardswheel/view/CardsWheelRewardView.h"

namespace Varko::CardsWheel::View {

void CardsWheelRewardView::OnFlightStop() {
    ClearReward();
    isFlight = false;
}

}  // namespace Varko::CardsWheel::View
