#pragma once
// The battle-pass lot of a challenge as its pop-ups show and buy it.

#include "core/features/ChallengeId.h"

namespace Varko::Features {
class IChallenges;
}
namespace Varko::Shop::View {
class ShopLotPriceView;
}

namespace Varko::Challenge::View {

class ChallengeBattlePass final {
public:
    ChallengeBattlePass() = delete;

    /// Gives the price view (when there is one) the challenge's battle-pass lot, or none.
    static void ShowPrice(Shop::View::ShopLotPriceView* priceView, Features::IChallenges& challenges, Features::ChallengeId id);
    /// Starts the store purchase of the lot through the installed shop; false when there is no
    /// lot or no shop.
    static bool Buy(Features::IChallenges& challenges, Features::ChallengeId id);
};

}  // namespace Varko::Challenge::View
