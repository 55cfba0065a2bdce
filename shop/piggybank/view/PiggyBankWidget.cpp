/*
 * Draws the bank on each redraw, passes clicks on to the shop or the actor, and plays the collect
 * sequence. A collect request goes out through the actor, and only its EvCollected event brings
 * OnCollected, which sets `collect`. From then on UpdateView returns at once, and
 * OnSlotToCarrierTransfer may fly the reward views to the HUD. Counter changes take another path:
 * Replenish fires "Add", whose clip calls AnimateCounters.
 */
#include "shop/piggybank/view/PiggyBankWidget.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "shop/IShopViewContext.h"
#include "shop/catalog/ShopController.h"
#include "shop/piggybank/PiggyBankActor.h"
#include "shop/windows/ShopLotPriceView.h"
#include "widgets/delivery/ItemOrBonusDeliveryPopup.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/packs/ItemOrBonusCounterPackView.h"

namespace Varko::PiggyBank {

namespace {
using Framework::Inventory::ItemOrBonusPackView;
}  // namespace

// Registers once, on the first construction of any widget. The names must match the events in the
// clips built by PiggyBankTemplates.
PiggyBankWidget::PiggyBankWidget() {
    static const bool registered = [] {
        Engine::AnimationEvents::Register<PiggyBankWidget>("AnimateCounters", &PiggyBankWidget::AnimateCounters);
        Engine::AnimationEvents::Register<PiggyBankWidget>("FullCounters", &PiggyBankWidget::FullCounters);
        return true;
    }();
    (void)registered;
}

// `collect` and `deliveryPopup` are left out on purpose of the list: a copy starts uncollected,
// draws its bank and has no popup yet.
PiggyBankWidget::PiggyBankWidget(const PiggyBankWidget& other)
    : PiggyBankView(other),
      target(other.target),
      animator(other.animator),
      timer(other.timer),
      bank(other.bank),
      price(other.price),
      empty(other.empty),
      buyButton(other.buyButton),
      collectButton(other.collectButton),
      collected(other.collected),
      showEmptyDesc(other.showEmptyDesc) {}

void PiggyBankWidget::OnCloned(const Engine::CloneMap& map) {
    target = map.Map(target);
    animator = map.Map(animator);
    timer = map.Map(timer);
    bank = map.Map(bank);
    price = map.Map(price);
    empty = map.Map(empty);
    buyButton = map.Map(buyButton);
    collectButton = map.Map(collectButton);
}

void PiggyBankWidget::UpdateView() {
    // A redraw now would put the bank's new contents over the views that are still to be flown.
    // Nothing in this class clears the flag again.
    if (collect) return;
    PiggyBankActor* actor = Actor();
    if (Framework::TextFormatEntity* label = timer.Get()) {
        label->SetFormatItem(Framework::TextFormatItem::FromTimer("timer", actor != nullptr ? actor->TimerId() : "",
                                                                  Util::TimerFormat::HHMMSS));
    }
    // Must outlive `banked`, which may refer to it.
    const std::vector<BrisenKovald::Server::ItemOrBonus> none;
    const auto& banked = actor != nullptr ? actor->Bank() : none;
    if (auto* pack = bank.Get()) pack->SetPack(ItemOrBonusPackView::MakePack(banked));
    if (auto* lot = price.Get()) lot->SetShopLot(actor != nullptr ? actor->ShopLot() : nullptr);
    // Exactly one of the three objects below is on. With an empty bank and `showEmptyDesc` set,
    // only the description shows; with it unset, the same bank shows the buy button, or the
    // collect button if CanCollect holds.
    const bool isEmpty = showEmptyDesc && banked.empty();
    const bool canCollect = actor != nullptr && actor->CanCollect();
    if (Engine::GameObject* object = empty.Get()) object->SetActive(isEmpty);
    if (Engine::GameObject* object = buyButton.Get()) object->SetActive(!isEmpty && !canCollect);
    if (Engine::GameObject* object = collectButton.Get()) object->SetActive(!isEmpty && canCollect);
    if (Engine::Animator* look = animator.Get()) look->SetBool("IsFull", actor != nullptr && actor->BankIsFull());
}

// Does nothing unless there is a bank with a lot and a shop to buy it in.
void PiggyBankWidget::OnBuyClick() {
    PiggyBankActor* actor = Actor();
    Shop::Catalog::ShopLotPtr lot = actor != nullptr ? actor->ShopLot() : nullptr;
    Shop::ShopController* shop = Shop::View::ShopLotViewBase::ShopOrNull();
    if (lot != nullptr && shop != nullptr) shop->BuyInApp(lot, {});
}

void PiggyBankWidget::OnCollectClick() {
    if (PiggyBankActor* actor = Actor()) actor->Collect();
}

// True means that the request was sent, not that the rewards have arrived; OnCollected tells that
// later.
bool PiggyBankWidget::TryCollect() {
    PiggyBankActor* actor = Actor();
    if (actor == nullptr || !actor->CanCollect()) return false;
    actor->Collect();
    return true;
}

void PiggyBankWidget::Replenish() {
    if (Engine::Animator* look = animator.Get()) look->SetTrigger("Add");
}

// Takes the last reward off the actor's queue before reading the bank, then animates the pack to
// what the bank holds.
void PiggyBankWidget::AnimateCounters() {
    PiggyBankActor* actor = Actor();
    if (actor == nullptr) return;
    (void)actor->DequeueLastReward();
    if (auto* pack = bank.Get()) pack->Animate(ItemOrBonusPackView::MakePack(actor->Bank()));
}

void PiggyBankWidget::FullCounters() {
    if (auto* pack = bank.Get()) pack->PlayAnimation("FullEffect");
}

void PiggyBankWidget::OnCollected(const std::vector<BrisenKovald::Server::ItemOrBonus>&) {
    // Set before the event is raised, so a redraw set off by a listener leaves the reward views
    // alone.
    collect = true;
    if (auto* pack = bank.Get()) pack->PlayAnimation("Hide");
    collected.Invoke();
}

void PiggyBankWidget::OnSlotToCarrierTransfer() {
    auto* pack = bank.Get();
    if (!collect || pack == nullptr) return;
    Shop::IShopViewContext* context = Shop::InstalledShopContextOrNull();
    Core::PopUpFactory* factory = context != nullptr ? context->PopUpFactoryOrNull() : nullptr;
    for (Framework::Inventory::ItemOrBonusView* view : pack->ItemOrBonusViews()) {
        // A flown reward's view is off: each reward flies once.
        if (view == nullptr || !view->GetGameObject().ActiveSelf()) continue;
        // A view is switched off only when its delivery succeeded; one that failed stays on and is
        // tried again at the next call.
        if (Framework::Inventory::ItemOrBonusDeliveryPopup::DeliverViewToHud(deliveryPopup, factory, view)) {
            view->GetGameObject().SetActive(false);
        }
    }
}

}  // namespace Varko::PiggyBank
