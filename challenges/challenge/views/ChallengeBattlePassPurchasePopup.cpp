/*
 * Presents the battle-pass offer and tells its opener, on destruction, whether buy was pressed.
 * Init stores the module, challenge and callback and fills the view; BuyBattlePass starts the
 * purchase and sets the flag; OnDestroy hands that flag to the callback.
 */
#include "challenges/challenge/views/ChallengeBattlePassPurchasePopup.h"

#include "challenges/challenge/views/ChallengeBattlePass.h"
#include "shop/windows/ShopLotPriceView.h"

namespace Varko::Challenge::View {

ChallengeBattlePassPurchasePopup::ChallengeBattlePassPurchasePopup(const ChallengeBattlePassPurchasePopup& other)
    : WindowBaseView(other),
      hasBattlePassTokenFactor(other.hasBattlePassTokenFactor),
      updateBattlePassTokenFactor(other.updateBattlePassTokenFactor),
      battlePassTokenPlaceHolder(other.battlePassTokenPlaceHolder),
      battlePassPriceView(other.battlePassPriceView) {}

void ChallengeBattlePassPurchasePopup::OnCloned(const Engine::CloneMap& map) {
    WindowBaseView::OnCloned(map);
    battlePassPriceView = map.Map(battlePassPriceView);
}

void ChallengeBattlePassPurchasePopup::Init(Features::IChallenges& module, Features::ChallengeId id, std::int32_t factor,
                                            ClosedAction onClosedOrNull) {
    challenges = &module;
    challengeId = id;
    onClosedActionOrNull = std::move(onClosedOrNull);
    // A factor of 1 raises false and 2 raises true. The factor text below is raised in either
    // case.
    hasBattlePassTokenFactor.Raise(factor > 1);
    updateBattlePassTokenFactor.Raise(Framework::TextFormatItem::FromNumber(battlePassTokenPlaceHolder, factor, 9));
    ChallengeBattlePass::ShowPrice(battlePassPriceView.Get(), module, id);
}

void ChallengeBattlePassPurchasePopup::BuyBattlePass() {
    // A press counts as a buy attempt even when there is nothing to buy.
    if (challenges != nullptr) ChallengeBattlePass::Buy(*challenges, challengeId);
    // Set regardless of what Buy returned, and not reset afterwards, so one press is enough for
    // the callback to get true.
    onBuy = true;
}

void ChallengeBattlePassPurchasePopup::OnDestroy() {
    // Moved into a local and the member cleared, so the callback can run at most once and does so
    // after the base class has finished its teardown. The explicit null is needed because a
    // moved-from std::function has an unspecified state.
    ClosedAction closed = std::move(onClosedActionOrNull);
    onClosedActionOrNull = nullptr;
    WindowBaseView::OnDestroy();
    if (closed) closed(onBuy);
}

}  // namespace Varko::Challenge::View
