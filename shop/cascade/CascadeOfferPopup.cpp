/*
 * Runs the cascade window: it passes the group, active index and price mode to the group view, and
 * turns a click on the active lot into a shop purchase. A successful purchase records the goods,
 * advances the index, refreshes the prize and cheers; after the last step it sets the result and
 * starts a delayed close. The opener must set the group and index before the window is of use, and
 * learns the outcome through the deactivate event.
 */
#include "shop/cascade/CascadeOfferPopup.h"

#include "engine/Log.h"
#include "engine/routines/Routine.h"
#include "engine/scene/GameObject.h"
#include "popups/windows/WindowBaseView.h"
#include "shop/cascade/CascadeGroup.h"
#include "shop/cascade/CascadeGroupView.h"
#include "shop/cascade/CascadeLotView.h"
#include "shop/cascade/CascadeParrotView.h"
#include "shop/cascade/CascadePrizeView.h"
#include "shop/catalog/ShopController.h"
#include "shop/windows/ShopLotViewBase.h"
#include "shop/windows/ShopPopupFactory.h"
#include "widgets/WidgetContext.h"
#include "widgets/effects/EffectSystem.h"

namespace Varko::CascadeOffers {

// The group, index, flags and subscriptions are left at their defaults, so a window cloned from
// the template starts with no progress and no listeners.
CascadeOfferPopup::CascadeOfferPopup(const CascadeOfferPopup& other)
    : StateComponent(other),
      windowBaseView(other.windowBaseView),
      prizeView(other.prizeView),
      groupLotView(other.groupLotView),
      parrotView(other.parrotView) {}

void CascadeOfferPopup::OnCloned(const Engine::CloneMap& map) {
    windowBaseView = map.Map(windowBaseView);
    prizeView = map.Map(prizeView);
    groupLotView = map.Map(groupLotView);
    parrotView = map.Map(parrotView);
}

void CascadeOfferPopup::SetCascadeGroup(std::shared_ptr<CascadeGroup> value) {
    if (value == cascadeGroup) return;
    cascadeGroup = std::move(value);
    InvalidateState();
}

// The index starts at INT_MIN, so even a first value of 0 counts as a change and invalidates the
// state.
void CascadeOfferPopup::SetActiveLotIndex(int value) {
    if (value == activeLotIndex) return;
    activeLotIndex = value;
    InvalidateState();
}

void CascadeOfferPopup::OnExpose() {
    StateComponent::OnExpose();
    if (Core::WindowBaseView* window = windowBaseView.Get()) {
        // The window subscribed to is remembered apart from the public field, so OnDispose
        // unsubscribes from that same object even if the field has been reassigned.
        shownWindow = window;
        shownId = window->onShowedEv.Subscribe([this](Core::WindowBaseView&) { OnWindowShowed(); });
    }
    if (CascadeGroupView* group = groupLotView.Get()) {
        clickedGroup = group;
        group->ClickEvent.Subscribe(this, [this](CascadeGroupView&, CascadeLotView& lotView) { OnGroupLotClick(lotView); });
    }
}

void CascadeOfferPopup::OnDispose() {
    // Covers a window disposed without a prior deactivation. After an earlier one the subscriber
    // list is already empty, so nobody is told twice.
    OnDeactivate();
    if (Core::WindowBaseView* window = shownWindow.Get()) window->onShowedEv.Unsubscribe(shownId);
    shownWindow = nullptr;
    if (CascadeGroupView* group = clickedGroup.Get()) group->ClickEvent.Unsubscribe(this);
    clickedGroup = nullptr;
    StateComponent::OnDispose();
}

void CascadeOfferPopup::OnDeactivate() {
    deactivateEvent.Invoke(*this);
    deactivateEvent.Clear();
}

void CascadeOfferPopup::OnEnable() {
    StateComponent::OnEnable();
    // The flag pairs each block with one unblock. If no effect system existed on enable, it stays
    // false and OnDisable releases nothing.
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull(); effects != nullptr && !barsBlocked) {
        barsBlocked = true;
        effects->BlockBars();
    }
}

void CascadeOfferPopup::OnDisable() {
    StateComponent::OnDisable();
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull(); effects != nullptr && barsBlocked) {
        barsBlocked = false;
        effects->UnblockBars();
    }
}

void CascadeOfferPopup::OnUpdateState() {
    if (CascadeGroupView* group = groupLotView.Get()) {
        group->SetActiveLotIndex(activeLotIndex);
        group->SetCascadeGroup(cascadeGroup);
        group->SetPriceMode(priceMode);
    }
    // Before the window has appeared the final prize is displayed. Afterwards UpdatePrize alone
    // sets the prize, so a later state update does not put the final one back.
    if (!shown) {
        if (CascadePrizeView* prize = prizeView.Get()) prize->SetPrize(cascadeGroup ? cascadeGroup->FinalPrize() : nullptr);
    }
}

void CascadeOfferPopup::OnWindowShowed() {
    shown = true;
    UpdatePrize();
}

void CascadeOfferPopup::UpdatePrize() {
    CascadePrizeView* prize = prizeView.Get();
    if (prize == nullptr) return;
    if (!cascadeGroup) {
        prize->SetPrize(nullptr);
        return;
    }
    const CascadeLot* lot = cascadeGroup->GetLotOrNull(activeLotIndex);
    // An index without a lot, as before the first step is set, falls back to the final prize.
    prize->SetPrize(lot != nullptr ? lot->Prize() : cascadeGroup->FinalPrize());
}

void CascadeOfferPopup::OnGroupLotClick(CascadeLotView& lotView) {
    if (lotView.State() != CascadeLotViewState::Active) {
        Engine::Log::Warning("[CascadeOfferPopup] [OnGroupLotClick] Only the active lot can be bought");
        return;
    }
    Shop::ShopController* shop = Shop::View::ShopLotViewBase::ShopOrNull();
    const Shop::Catalog::ShopLotPtr lot = lotView.ShopLot();
    if (!lot || shop == nullptr) {
        Engine::Log::WarningF("[CascadeOfferPopup] [OnGroupLotClick] ShopLot not found!  ActiveLotIndex='{0}'", activeLotIndex);
        return;
    }
    // The purchase may finish after the window is gone, so the callback holds a reference it
    // resolves then, not a bare pointer.
    Engine::Ref<CascadeOfferPopup> self(this);
    auto done = [self](bool success) {
        if (CascadeOfferPopup* popup = self.Get()) popup->OnPurchaseDone(success);
    };
    if (lotView.InAppPrice()) {
        shop->BuyInApp(lot, done);
    } else {
        shop->BuyInGame(lot, done);
    }
}

void CascadeOfferPopup::OnPurchaseDone(bool success) {
    // A failed purchase leaves the step where it is, and once the result is set a late success no
    // longer moves the index.
    if (!success || !cascadeGroup || result) return;
    if (Shop::ShopController* shop = Shop::View::ShopLotViewBase::ShopOrNull()) {
        // Must be read before the index advances, otherwise the next lot would be recorded as
        // bought.
        const CascadeLot* bought = cascadeGroup->GetLotOrNull(activeLotIndex);
        shop->GetPurchasedGoods().AddShopLot(bought != nullptr ? bought->ShopLot().get() : nullptr, 1.0);
    }
    ++activeLotIndex;
    InvalidateState();
    UpdatePrize();
    if (CascadeParrotView* parrot = parrotView.Get()) parrot->PlayWinAnimation();
    // With a Count of 2 the first purchase moves the index from 0 to 1 and the window stays; the
    // second moves it to 2 and finishes the chain. The result is set before closing starts, so
    // listeners of the deactivate event read true.
    if (activeLotIndex >= cascadeGroup->Count()) {
        result = true;
        StartRoutine(CloseLater());
    }
}

Engine::Routine CascadeOfferPopup::CloseLater() {
    co_await Engine::WaitForSeconds(CLOSE_DELAY_SECONDS);
    // The player may have closed the window during the delay, so its presence and hiding state are
    // checked again.
    if (Core::WindowBaseView* window = windowBaseView.Get(); window != nullptr && !window->Hiding()) window->HideAndDestroy();
}

void CascadeOfferPopup::OnCloseButton() {
    Shop::ShopController* shop = Shop::View::ShopLotViewBase::ShopOrNull();
    if (shop == nullptr) return;
    Engine::Ref<CascadeOfferPopup> self(this);
    shop->PopupFactory().ShowYesNoDialog(CLOSE_REQUEST_TEXT_ID, [self](Core::DialogCompleteState state) {
        CascadeOfferPopup* popup = self.Get();
        // The dialog can outlive the popup; any answer but YES keeps the window open.
        if (popup == nullptr || state != Core::DialogCompleteState::YES) return;
        if (Core::WindowBaseView* window = popup->windowBaseView.Get(); window != nullptr && !window->Hiding()) {
            window->HideAndDestroy();
        }
    });
}

}  // namespace Varko::CascadeOffers
