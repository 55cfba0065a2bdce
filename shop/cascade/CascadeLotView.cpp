/*
 * Shows one step of the chain: animator look, badges, price, main reward and other rewards.
 * Setters store a value and invalidate the state, and `OnUpdateState` then pushes everything to
 * the child views in one pass. The buy button is listened to between expose and dispose, and its
 * click is raised as `ClickEvent` with this view. That pairing lets `CascadeGroupView` pool the
 * view and give it another lot later.
 */
#include "shop/cascade/CascadeLotView.h"

#include <string>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "shop/cascade/CascadeLot.h"
#include "shop/windows/ShopLotPriceView.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::CascadeOffers {

namespace {

/// A tag's number cut to a whole number; 0 without a lot.
std::int32_t WholeTag(const Shop::Catalog::ShopLot* lot, const char* tag) {
    return lot != nullptr ? lot->TagWhole(tag) : 0;
}

/// Shows the badge with the number, or hides it; false without a badge.
bool ShowBadge(Framework::TextFormatEntity* badge, bool visible, std::int32_t percent) {
    if (badge == nullptr) return false;
    badge->GetGameObject().SetActive(visible);
    if (visible) badge->SetFormatItem(Framework::TextFormatItem::FromRawText("percent", std::to_string(percent)));
    // The result tells the caller whether this badge really took the place, which decides if the
    // other one may show.
    return visible;
}

}  // namespace

// Only the base part and the scene references are copied. The lot, the state and the button
// listener stay with the source, and `OnCloned` maps the references.
CascadeLotView::CascadeLotView(const CascadeLotView& other)
    : StateComponent(other),
      animator(other.animator),
      mainItemOrBonusView(other.mainItemOrBonusView),
      itemOrBonusPackView(other.itemOrBonusPackView),
      buyButton(other.buyButton),
      priceView(other.priceView),
      percentMoreBadge(other.percentMoreBadge),
      offBadge(other.offBadge) {}

void CascadeLotView::OnCloned(const Engine::CloneMap& map) {
    animator = map.Map(animator);
    mainItemOrBonusView = map.Map(mainItemOrBonusView);
    itemOrBonusPackView = map.Map(itemOrBonusPackView);
    buyButton = map.Map(buyButton);
    priceView = map.Map(priceView);
    percentMoreBadge = map.Map(percentMoreBadge);
    offBadge = map.Map(offBadge);
}

void CascadeLotView::SetCascadeLot(std::shared_ptr<CascadeLot> value) {
    // Compared by pointer: a new lot object refreshes the view even if its contents are equal.
    if (value == cascadeLot) return;
    cascadeLot = std::move(value);
    InvalidateState();
}

void CascadeLotView::SetState(CascadeLotViewState value) {
    if (value == state) return;
    state = value;
    InvalidateState();
}

void CascadeLotView::SetBadgeVisibility(bool value) {
    if (value == badgeVisibility) return;
    badgeVisibility = value;
    InvalidateState();
}

void CascadeLotView::SetPriceMode(Shop::ShopLotPriceMode value) {
    if (value == priceMode) return;
    priceMode = value;
    InvalidateState();
}

Shop::Catalog::ShopLotPtr CascadeLotView::ShopLot() const { return cascadeLot ? cascadeLot->ShopLot() : nullptr; }

// Both price questions are answered by the price view, and are false without one.
bool CascadeLotView::InAppPrice() const { return priceView.Get() != nullptr && priceView->InAppPrice(); }
bool CascadeLotView::InGamePrice() const { return priceView.Get() != nullptr && priceView->InGamePrice(); }

void CascadeLotView::OnBuyButtonClick() { ClickEvent.Invoke(*this); }

void CascadeLotView::OnExpose() {
    StateComponent::OnExpose();
    // A pooled view may return with its badges turned off by its last user, so they are reset
    // here. An owner that wants them hidden has to say so after exposing.
    badgeVisibility = true;
    if (Engine::Button* button = buyButton.Get()) {
        // Remembered apart from `buyButton`, so that `OnDispose` takes the listener off the same
        // button even if the public reference has been changed.
        clickedButton = button;
        clickId = button->OnClick().AddListener([this] { OnBuyButtonClick(); });
    }
}

void CascadeLotView::OnDispose() {
    if (Engine::Button* button = clickedButton.Get()) button->OnClick().RemoveListener(clickId);
    clickedButton = nullptr;
    // A pooled view should not keep its lot alive. Clearing it also makes the next `SetCascadeLot`
    // count as a change, even with the same lot.
    cascadeLot = nullptr;
    StateComponent::OnDispose();
}

void CascadeLotView::OnUpdateState() {
    // An undefined state leaves the animator's flags as they are; each of the other three sets its
    // own flag and clears the other two.
    if (Engine::Animator* look = animator.Get(); look != nullptr && state != CascadeLotViewState::Undefined) {
        look->SetBool("Inactive", state == CascadeLotViewState::Inactive);
        look->SetBool("Active", state == CascadeLotViewState::Active);
        look->SetBool("Completed", state == CascadeLotViewState::Completed);
    }
    const Shop::Catalog::ShopLotPtr lot = ShopLot();
    const std::int32_t off = WholeTag(lot.get(), "Off");
    // The "Off" badge takes precedence. With "Off" 20 and "More" 50 only the 20 shows; if the view
    // has no off badge, `offShown` is false and the 50 shows instead.
    const bool offShown = ShowBadge(offBadge.Get(), off > 0 && badgeVisibility, off);
    const std::int32_t more = WholeTag(lot.get(), "More");
    ShowBadge(percentMoreBadge.Get(), more > 0 && badgeVisibility && !offShown, more);
    // Each child gets its values first and is then updated, so it draws them in the same pass.
    if (Shop::View::ShopLotPriceView* price = priceView.Get()) {
        price->SetPriceMode(priceMode);
        price->SetShopLot(lot);
        price->UpdateState();
    }
    if (auto* main = mainItemOrBonusView.Get()) {
        main->SetItemOrBonus(cascadeLot ? cascadeLot->MainItemOrBonus() : nullptr);
        main->UpdateState();
    }
    if (auto* pack = itemOrBonusPackView.Get()) {
        pack->SetPack(cascadeLot ? cascadeLot->ItemOrBonuses() : nullptr);
        pack->UpdateState();
    }
}

}  // namespace Varko::CascadeOffers
