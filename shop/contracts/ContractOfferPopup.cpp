/*
 * Sells the lots of one contract and closes the window when the contract stops being available.
 * Clicks arrive from the catalog view as events, go to the shop as a purchase, and the result
 * comes back in a callback that may outlive this popup. The HUD bars are blocked once while the
 * popup is enabled and once more for each running purchase, so each block must be matched by
 * exactly one unblock.
 */
#include "shop/contracts/ContractOfferPopup.h"

#include "engine/scene/GameObject.h"
#include "popups/windows/WindowBaseView.h"
#include "shop/IShopViewContext.h"
#include "shop/catalog/ShopController.h"
#include "shop/contracts/ContractOfferCatalogView.h"
#include "shop/contracts/ContractOfferController.h"
#include "shop/contracts/ContractOfferLotView.h"
#include "shop/windows/ShopLotViewBase.h"
#include "widgets/WidgetContext.h"
#include "widgets/effects/EffectSystem.h"

namespace Varko::ContractOffers {

namespace {

void BlockBars() {
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) effects->BlockBars();
}

void UnblockBars() {
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) effects->UnblockBars();
}

// Both a purchase result and a contract update can ask for closing; the Hiding check keeps the
// second request from starting the hide again.
void HideAndDestroy(Core::WindowBaseView* window) {
    if (window != nullptr && !window->Hiding()) window->HideAndDestroy();
}

void ShowReward(const std::vector<BrisenKovald::Server::ItemOrBonus>& reward) {
    if (ContractOfferController* contracts = Shop::InstalledContractOffersOrNull()) {
        contracts->ShowContractRewardPopup(nullptr, &reward);
    }
}

}  // namespace

// The contract and the barsBlocked flag are not copied, so a copy subscribes and blocks the bars
// on its own account.
ContractOfferPopup::ContractOfferPopup(const ContractOfferPopup& other)
    : StateComponent(other), windowBase(other.windowBase), contractLots(other.contractLots) {}

void ContractOfferPopup::OnCloned(const Engine::CloneMap& map) {
    windowBase = map.Map(windowBase);
    contractLots = map.Map(contractLots);
}

void ContractOfferPopup::SetContract(ContractPtr value) {
    if (value == contract) return;
    // Must come before the assignment, since afterwards the old contract can no longer be reached
    // through this field.
    if (contract) contract->UpdateEvent.Unsubscribe(this);
    contract = std::move(value);
    if (contract) contract->UpdateEvent.Subscribe(this, [this](ContractContent& content) { OnContractUpdated(content); });
    InvalidateState();
}

void ContractOfferPopup::OnExpose() {
    StateComponent::OnExpose();
    if (View::ContractOfferCatalogView* lots = contractLots.Get()) {
        subscribedLots = lots;
        lots->BuyInAppLotEvent.Subscribe(this, [this](View::ContractOfferCatalogView&, View::ContractOfferLotView& lot) {
            OnLotBought(lot, true);
        });
        lots->BuyInGameLotEvent.Subscribe(this, [this](View::ContractOfferCatalogView&, View::ContractOfferLotView& lot) {
            OnLotBought(lot, false);
        });
    }
}

void ContractOfferPopup::OnDispose() {
    if (View::ContractOfferCatalogView* lots = subscribedLots.Get()) {
        lots->BuyInAppLotEvent.Unsubscribe(this);
        lots->BuyInGameLotEvent.Unsubscribe(this);
    }
    subscribedLots = nullptr;
    // Also ends the subscription to the contract, whose handler captures this popup.
    SetContract(nullptr);
    StateComponent::OnDispose();
}

void ContractOfferPopup::OnEnable() {
    StateComponent::OnEnable();
    // The flag pairs the calls: a repeated enable takes no second block, and a disable without a
    // block releases none.
    if (!barsBlocked) {
        barsBlocked = true;
        BlockBars();
    }
}

void ContractOfferPopup::OnDisable() {
    StateComponent::OnDisable();
    if (barsBlocked) {
        barsBlocked = false;
        UnblockBars();
    }
}

void ContractOfferPopup::OnUpdateState() {
    if (View::ContractOfferCatalogView* lots = contractLots.Get()) lots->SetContractLots(contract ? contract->GetLots() : nullptr);
}

void ContractOfferPopup::OnContractUpdated(ContractContent& content) {
    // Ignores a notification from a contract that is no longer the one shown.
    if (&content != contract.get()) return;
    InvalidateState();
    if (!content.CanBuy() || !content.IsValid()) HideAndDestroy(windowBase.Get());
}

void ContractOfferPopup::OnLotBought(View::ContractOfferLotView& lotView, bool inApp) {
    Shop::ShopController* shop = Shop::View::ShopLotViewBase::ShopOrNull();
    const ContractLot* lot = lotView.GetContractLot();
    if (shop == nullptr || lot == nullptr) return;
    // Copied now because the callbacks run with the result, when the lot and its view may be gone.
    std::vector<BrisenKovald::Server::ItemOrBonus> reward = lot->ImmediateReward();
    // Released in the callback of either branch, whether or not the purchase succeeded.
    BlockBars();
    if (inApp) {
        // The callback holds a reference to the window instead of this popup, which a contract
        // update may close while the purchase is pending. Get is therefore checked for null again
        // when the result arrives.
        Engine::Ref<Core::WindowBaseView> window(windowBase.Get());
        shop->BuyInApp(lot->LotOrNull(), [window, reward = std::move(reward)](bool bought) {
            if (bought) {
                // The status is set before hiding starts, so the window closes with OK only after
                // a successful purchase.
                if (Core::WindowBaseView* frame = window.Get()) frame->SetCloseStatus(Core::DialogCompleteState::OK);
                ShowReward(reward);
            }
            HideAndDestroy(window.Get());
            UnblockBars();
        });
        return;
    }
    shop->BuyInGame(lot->LotOrNull(), [reward = std::move(reward)](bool bought) {
        if (bought) ShowReward(reward);
        UnblockBars();
    });
    // Closing does not wait for the result; the callback above captures just the reward and needs
    // neither popup nor window.
    HideAndDestroy(windowBase.Get());
}

}  // namespace Varko::ContractOffers
