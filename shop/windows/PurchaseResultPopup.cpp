/*
 * Plays a purchase's reward as two coroutines over the slots of the first pack view. The chest's
 * open event starts the fill, which sends carriers to the slots and then shows the collect button;
 * collecting sends carriers from the slots to the HUD and closes the window. Both routines count
 * carriers in flight through a shared counter and wait for zero. Disposal stops both and drops the
 * subscriptions made on expose.
 */
#include "shop/windows/PurchaseResultPopup.h"

#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "popups/windows/WindowBaseView.h"
#include "assets/views/sorting/DynamicSortingOrder.h"
#include "shop/windows/ShopChestView.h"
#include "widgets/WidgetContext.h"
#include "widgets/delivery/ItemOrBonusCarrier.h"
#include "widgets/delivery/ItemOrBonusDelivery.h"
#include "widgets/effects/EffectSystem.h"
#include "widgets/items/ItemOrBonusView.h"

namespace Varko::Shop {

using Framework::Inventory::ItemOrBonusCarrier;
using Framework::Inventory::ItemOrBonusView;

namespace {

// Seconds between two launches, so four slots start at 0, 0.15, 0.30 and 0.45. The flights may
// overlap.
constexpr double kSlotInterval = 0.15;

void SetVisibility(ItemOrBonusView* slot, bool visible) {
    if (slot == nullptr) return;
    if (auto* anim = slot->GetGameObject().GetComponent<Engine::Animator>()) anim->SetBool("Visibility", visible);
}

}  // namespace

// Copies the scene references alone; the pack, the collecting flag, the routine handles and the
// opened chest start from their defaults.
PurchaseResultPopup::PurchaseResultPopup(const PurchaseResultPopup& other)
    : RewardWindow(other),
      windowBaseView(other.windowBaseView),
      firstPackView(other.firstPackView),
      chestView(other.chestView),
      chestStartPoint(other.chestStartPoint) {}

void PurchaseResultPopup::OnCloned(const Engine::CloneMap& map) {
    RewardWindow::OnCloned(map);
    windowBaseView = map.Map(windowBaseView);
    firstPackView = map.Map(firstPackView);
    chestView = map.Map(chestView);
    chestStartPoint = map.Map(chestStartPoint);
}

void PurchaseResultPopup::SetFirstPack(Framework::Inventory::ItemOrBonusPack value) {
    if (value == firstPack) return;
    firstPack = std::move(value);
    InvalidateState();
}

// The pack view is updated at once and not at its own next turn, so its slots already match the
// pack when a routine asks for them.
void PurchaseResultPopup::OnUpdateState() {
    if (auto* pack = firstPackView.Get()) {
        pack->SetPack(firstPack);
        pack->UpdateState();
    }
}

void PurchaseResultPopup::OnExpose() {
    StateComponent::OnExpose();
    if (View::ShopChestView* chest = chestView.Get()) {
        // Remembers which chest was subscribed to. `chestView` is public and may be reassigned,
        // and `OnDispose` must unsubscribe from this one.
        openedChest = chest;
        chest->OpenEvent.Subscribe(this, [this] { Fill(); });
    }
    Listen(windowBaseView.Get(), [this] {
        if (View::ShopChestView* chest = chestView.Get()) chest->SetVisibility(true);
    });
}

void PurchaseResultPopup::OnDispose() {
    // Raised before anything is torn down, so listeners still find the popup's state in place; the
    // listeners are cleared further down, after this last call.
    DeactivateEvent.Invoke(*this);
    StopRoutine(fillRoutine);
    StopRoutine(collectRoutine);
    if (View::ShopChestView* chest = openedChest.Get()) chest->OpenEvent.Unsubscribe(this);
    openedChest = nullptr;
    StopListening();
    DeactivateEvent.Clear();
    StateComponent::OnDispose();
}

void PurchaseResultPopup::Fill() {
    StopRoutine(fillRoutine);
    fillRoutine = StartRoutine(FillRoutine());
}

// The button goes off before the routine starts, so a second click cannot restart the collection
// through it.
void PurchaseResultPopup::Collect() {
    if (Engine::Button* button = collectButton.Get()) button->GetGameObject().SetActive(false);
    StopRoutine(collectRoutine);
    collectRoutine = StartRoutine(CollectRoutine());
}

// `CollectRoutine` ends through `RewardWindow::Close` directly, because this guard would refuse
// it.
void PurchaseResultPopup::Close() {
    if (collecting) return;
    RewardWindow::Close(windowBaseView.Get());
}

void PurchaseResultPopup::Rebase(ItemOrBonusCarrier& carrier) {
    // Once per carrier: one reused from the pool keeps the order it was given the first time.
    if (Util::DynamicSortingOrder* sorting = dynamicSortingOrder.Get()) sorting->RebaseToCanvasSortingOrder(&carrier.GetGameObject(), 2);
}

Engine::Routine PurchaseResultPopup::FillRoutine() {
    if (delivery.Get() == nullptr) co_return;
    // Shared with the landing callbacks, which may run after this coroutine's frame is gone; a
    // plain local would dangle there.
    auto counter = std::make_shared<int>(0);
    const std::vector<ItemOrBonusView*> slots =
        firstPackView.Get() != nullptr ? firstPackView->ItemOrBonusViews() : std::vector<ItemOrBonusView*>{};
    // The routine sleeps between slots, and a slot can be destroyed meanwhile. References are
    // therefore kept instead of raw pointers and resolved again at each turn.
    std::vector<Engine::Ref<ItemOrBonusView>> refs(slots.begin(), slots.end());
    for (const auto& ref : refs) {
        ItemOrBonusView* slot = ref.Get();
        Framework::Inventory::ItemOrBonusDelivery* flights = delivery.Get();
        if (slot == nullptr || flights == nullptr) continue;
        ItemOrBonusCarrier* carrier =
            flights->Deliver(slot->ItemOrBonus(), chestStartPoint.Get(), &slot->GetGameObject(), "CarrierToSlot", [ref, counter] {
                SetVisibility(ref.Get(), true);
                --*counter;
            });
        // Just the flights that really started are counted; counting a null carrier would leave
        // the final wait without an end.
        if (carrier != nullptr) {
            ++*counter;
            Rebase(*carrier);
        }
        co_await Engine::WaitForSeconds(kSlotInterval);
    }
    while (*counter > 0) co_await Engine::NextFrame();
    Engine::Log::Info("[PurchaseResultPopup] [Fill] the goods are in their slots: the collect shows");
    if (Engine::Button* button = collectButton.Get()) button->GetGameObject().SetActive(true);
    Engine::Log::Info("[PurchaseResultPopup] [Fill] the goods are in their slots: the collect shows");
}

Engine::Routine PurchaseResultPopup::CollectRoutine() {
    if (delivery.Get() == nullptr) co_return;
    // From here `Close` does nothing, so the window stays until the last carrier has finished.
    collecting = true;
    auto counter = std::make_shared<int>(0);
    if (Engine::Animator* anim = animator.Get()) anim->SetBool("Collecting", true);
    const std::vector<ItemOrBonusView*> slots =
        firstPackView.Get() != nullptr ? firstPackView->ItemOrBonusViews() : std::vector<ItemOrBonusView*>{};
    std::vector<Engine::Ref<ItemOrBonusView>> refs(slots.rbegin(), slots.rend());
    for (const auto& ref : refs) {
        ItemOrBonusView* slot = ref.Get();
        Framework::Inventory::ItemOrBonusDelivery* flights = delivery.Get();
        if (slot == nullptr || flights == nullptr) continue;
        // Taken before the launch because the slot is emptied below, while the callback still
        // needs the entry to update the right HUD counter or bonus.
        const Framework::Inventory::ItemOrBonusPtr entry = slot->ItemOrBonus();
        ItemOrBonusCarrier* carrier = flights->Deliver(entry, &slot->GetGameObject(), "CarrierToHud", [entry] {
            Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull();
            if (effects == nullptr || !entry) return;
            if (entry->IsItem()) {
                effects->AnimateCounter(entry->ItemType(), entry->ItemCount(), -1);
            } else if (entry->IsBonus()) {
                effects->SyncBonus(entry->BonusType());
            }
        });
        if (carrier != nullptr) {
            ++*counter;
            // Completion has its own hook: the delivery callback above serves the HUD, and this
            // one releases the wait that precedes closing.
            carrier->OnComplete([counter] { --*counter; });
            Rebase(*carrier);
            // A slot is emptied and hidden only when a carrier took its entry; otherwise it keeps
            // showing it.
            slot->SetItemOrBonus(nullptr);
            SetVisibility(slot, false);
        }
        co_await Engine::WaitForSeconds(kSlotInterval);
    }
    while (*counter > 0) co_await Engine::NextFrame();
    RewardWindow::Close(windowBaseView.Get());
}

}  // namespace Varko::Shop
