/*
 * Looks up a challenge's battle-pass lot, either to show its price or to buy it. Both methods ask
 * the module for the lot on each call and keep no pointer to it.
 */
#include "challenges/challenge/views/ChallengeBattlePass.h"

#include "challenges/challenge/views/ChallengeModules.h"
#include "core/features/IChallenges.h"
#include "core/features/IShop.h"
#include "shop/catalog/ShopLot.h"
#include "shop/windows/ShopLotPriceView.h"

namespace Varko::Challenge::View {

void ChallengeBattlePass::ShowPrice(Shop::View::ShopLotPriceView* priceView, Features::IChallenges& challenges, Features::ChallengeId id) {
    // A window without a price view is allowed, so callers pass their reference's Get() unchecked.
    if (priceView == nullptr) return;
    // The catalogue's lots are the shop's own; the view finds the lot again by its id.
    const auto* lot = dynamic_cast<const Shop::Catalog::ShopLot*>(challenges.BattlePassShopLotOrNull(id));
    priceView->SetShopLotId(lot != nullptr ? lot->InternalId() : std::string());
}

bool ChallengeBattlePass::Buy(Features::IChallenges& challenges, Features::ChallengeId id) {
    const Features::IShopLot* lot = challenges.BattlePassShopLotOrNull(id);
    Features::IShop* shop = ChallengeModules::Installed().shop;
    return lot != nullptr && shop != nullptr && shop->BuyInApp(*lot, {});
}

}  // namespace Varko::Challenge::View
