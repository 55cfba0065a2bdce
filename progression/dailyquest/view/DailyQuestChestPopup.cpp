/*
 * Drives the final reward from chest flight to HUD. When the window reports that it is shown, the
 * chest moves; its open event starts FillRoutine, which sends one carrier per reward into the
 * slots and then enables the collect button. Collect claims the reward and starts CollectRoutine,
 * which empties the slots towards the HUD and closes the pop-up. Each routine shares a counter of
 * carriers in flight with the arrival handlers and waits until it is back at zero. The reward and
 * start position must be set before Start and the fill run.
 */
#include "progression/dailyquest/view/DailyQuestChestPopup.h"

#include <memory>

#include "assets/views/sorting/DynamicSortingOrder.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "popups/windows/WindowBaseView.h"
#include "progression/dailyquest/DailyQuestController.h"
#include "progression/dailyquest/view/DailyQuestChestView.h"
#include "progression/dailyquest/view/DailyQuestTaskLook.h"
#include "progression/tutorial/TutorialViewContext.h"
#include "widgets/WidgetContext.h"
#include "widgets/delivery/ItemOrBonusCarrier.h"
#include "widgets/delivery/ItemOrBonusDelivery.h"
#include "widgets/delivery/TransformSpace.h"
#include "widgets/effects/EffectSystem.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::DailyQuest::View {

namespace Inventory = Framework::Inventory;

// Only the template's references are copied. The flags, start position and subscription ids keep
// their defaults, so a copy can run its own fill and collect.
DailyQuestChestPopup::DailyQuestChestPopup(const DailyQuestChestPopup& other)
    : StateComponent(other),
      windowBaseView(other.windowBaseView),
      animator(other.animator),
      rewardView(other.rewardView),
      chestView(other.chestView),
      chestStartPoint(other.chestStartPoint),
      delivery(other.delivery),
      collectButton(other.collectButton),
      dynamicSortingOrder(other.dynamicSortingOrder),
      chestAppearEffect(other.chestAppearEffect),
      saluteEffect(other.saluteEffect) {}

// After copying, the references still name the original's objects; each is mapped through the
// clone map to its counterpart in the copy. A new reference field has to be added both here and in
// the copy constructor.
void DailyQuestChestPopup::OnCloned(const Engine::CloneMap& map) {
    windowBaseView = map.Map(windowBaseView);
    animator = map.Map(animator);
    rewardView = map.Map(rewardView);
    chestView = map.Map(chestView);
    chestStartPoint = map.Map(chestStartPoint);
    delivery = map.Map(delivery);
    collectButton = map.Map(collectButton);
    dynamicSortingOrder = map.Map(dynamicSortingOrder);
    chestAppearEffect = map.Map(chestAppearEffect);
    saluteEffect = map.Map(saluteEffect);
}

void DailyQuestChestPopup::SetReward(std::vector<BrisenKovald::Server::ItemOrBonus> value) {
    reward = std::move(value);
    InvalidateState();
}

void DailyQuestChestPopup::OnExpose() {
    StateComponent::OnExpose();
    // The chest's open event starts the fill, so rewards do not leave before the chest reports
    // that it is open.
    if (auto* chest = chestView.Get()) openSubscription = chest->OpenEvent.Subscribe([this] { Fill(); });
    if (auto* window = windowBaseView.Get()) {
        shownSubscription = window->onShowedEv.Subscribe([this](Core::WindowBaseView&) {
            if (auto* chest = chestView.Get()) chest->Move();
        });
    }
}

void DailyQuestChestPopup::OnDispose() {
    // Subscribers hear of the end first, before the base class is disposed and the routines stop.
    destroyEvent.Invoke(*this);
    StateComponent::OnDispose();
    StopAllRoutines();
    if (auto* chest = chestView.Get()) chest->OpenEvent.Unsubscribe(openSubscription);
    if (auto* window = windowBaseView.Get()) window->onShowedEv.Unsubscribe(shownSubscription);
}

void DailyQuestChestPopup::OnEnable() {
    StateComponent::OnEnable();
    // The bars wait while the rewards are still flying.
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) {
        effects->BlockBars();
        // Remembers that this pop-up really took the block. OnDisable releases only then, so block
        // and unblock stay paired even if no effect system existed at enable time.
        barsBlocked = true;
    }
}

void DailyQuestChestPopup::OnDisable() {
    StateComponent::OnDisable();
    if (!barsBlocked) return;
    barsBlocked = false;
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) effects->UnblockBars();
}

void DailyQuestChestPopup::Start() {
    StateComponent::Start();
    // Stays disabled until FillRoutine has seen every carrier land.
    if (auto* button = collectButton.Get()) button->SetInteractable(false);
    auto* chest = chestView.Get();
    if (chest == nullptr || chest->skeleton.Get() == nullptr) return;
    // The skeleton's place in the layout is the end of the flight. It is read before SetPositions,
    // which moves the skeleton to the start at once.
    const Engine::Vector3 own = Inventory::TransformSpace::WorldPosition(chest->skeleton->GetGameObject());
    chest->SetPositions(startPosition, {own.x, own.y});
}

void DailyQuestChestPopup::OnUpdateState() {
    if (auto* view = rewardView.Get()) {
        view->SetPack(DailyQuestTaskLook::Pack(reward));
        view->UpdateState();
    }
}

void DailyQuestChestPopup::OnAppearChest() {
    if (auto* effect = chestAppearEffect.Get()) effect->Play();
}

void DailyQuestChestPopup::Fill() {
    // The flag is not reset, so the fill runs once per pop-up however often the chest event or a
    // template binding calls this.
    if (filling) return;
    filling = true;
    StartRoutine(FillRoutine());
}

int DailyQuestChestPopup::Rebase(Inventory::ItemOrBonusCarrier& carrier) {
    // Once per carrier: one reused from the pool keeps the order it was given the first time.
    if (Util::DynamicSortingOrder* sorting = dynamicSortingOrder.Get()) sorting->RebaseToCanvasSortingOrder(&carrier.GetGameObject(), 2);
    const auto* own = carrier.GetComponent<Engine::Canvas>();
    return own != nullptr ? own->SortingOrder() : 0;
}

// Outside the routines: the arrival handlers own non-trivial captures.
bool DailyQuestChestPopup::LaunchToSlot(Inventory::ItemOrBonusView& slot, const std::shared_ptr<int>& counter) {
    const Inventory::ItemOrBonusPtr value = slot.ItemOrBonus();
    if (!value) return false;
    // The slot may be gone by the time the carrier lands, so the handler holds a Ref and checks
    // it. The counter drops either way, or FillRoutine would wait forever.
    Engine::Ref<Inventory::ItemOrBonusView> view(&slot);
    Inventory::ItemOrBonusCarrier* carrier =
        delivery->Deliver(value, chestStartPoint.Get(), &slot.GetGameObject(), "CarrierToSlot", [view, counter] {
            if (auto* arrived = view.Get()) {
                if (auto* look = arrived->GetComponent<Engine::Animator>()) look->SetBool("Visibility", true);
            }
            --*counter;
        });
    if (carrier == nullptr) return false;
    // Counted only once a carrier exists; a failed delivery has no handler to take the count back
    // down.
    ++*counter;
    const int order = Rebase(*carrier);
    Engine::Log::InfoF("[DailyQuestChestPopup] [Fill] {0} flies to its slot at order {1}", value->ToString(), order);
    return true;
}

bool DailyQuestChestPopup::LaunchToHud(Inventory::ItemOrBonusView& slot, const std::shared_ptr<int>& counter) {
    const Inventory::ItemOrBonusPtr value = slot.ItemOrBonus();
    if (!value) return false;
    // The handler captures the value itself because the slot is emptied below, long before the
    // carrier arrives.
    Inventory::ItemOrBonusCarrier* carrier = delivery->Deliver(value, &slot.GetGameObject(), "CarrierToHud", [value] {
        Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull();
        if (effects == nullptr) return;
        // A bonus has its bar synced by type, while an item has its counter animated by the item
        // count.
        if (value->IsBonus()) {
            effects->SyncBonus(value->BonusType());
        } else {
            effects->AnimateCounter(value->ItemType(), value->ItemCount(), -1);
        }
    });
    // A reward without a place on the HUD is skipped.
    if (carrier == nullptr) return false;
    ++*counter;
    const int order = Rebase(*carrier);
    Engine::Log::InfoF("[DailyQuestChestPopup] [Collect] {0} flies to the HUD at order {1}", value->ToString(), order);
    carrier->OnComplete([counter] { --*counter; });
    if (auto* look = slot.GetComponent<Engine::Animator>()) look->SetBool("Visibility", false);
    // The slot gives up its reward once the carrier has it, so it cannot be launched from here
    // again.
    slot.SetItemOrBonus(nullptr);
    return true;
}

Engine::Routine DailyQuestChestPopup::FillRoutine() {
    if (delivery.Get() == nullptr) co_return;
    if (auto* effect = saluteEffect.Get()) effect->Play();
    // Shared ownership keeps the counter alive for handlers that fire after OnDispose has stopped
    // this routine.
    const auto counter = std::make_shared<int>(0);
    std::vector<Engine::Ref<Inventory::ItemOrBonusView>> views;
    if (rewardView.Get() != nullptr) {
        // Refs are collected up front and checked again after each wait, since a view or the
        // delivery can disappear while the routine sleeps.
        for (Inventory::ItemOrBonusView* view : rewardView->ItemOrBonusViews()) views.emplace_back(view);
    }
    for (const auto& ref : views) {
        Inventory::ItemOrBonusView* view = ref.Get();
        if (view == nullptr || delivery.Get() == nullptr) continue;
        LaunchToSlot(*view, counter);
        // With three rewards the launches come at about 0, 0.15 and 0.3 s. A slot without a value
        // still takes its step; a destroyed view does not.
        co_await Engine::WaitForSeconds(kStepSeconds);
    }
    while (*counter > 0) co_await Engine::NextFrame();
    if (auto* button = collectButton.Get()) button->SetInteractable(true);
}

void DailyQuestChestPopup::Collect() {
    // Disabled first so that a second press cannot send the claim or start the flight twice.
    if (auto* button = collectButton.Get()) button->SetInteractable(false);
    auto* context = Tutorial::ProgressionContextOrNull();
    // The claim goes out before the animation and does not depend on it. Without a context or
    // quest the flight still plays.
    if (DailyQuestController* quest = context != nullptr ? context->DailyQuestOrNull() : nullptr) quest->TakeFinalReward();
    StartRoutine(CollectRoutine());
}

Engine::Routine DailyQuestChestPopup::CollectRoutine() {
    if (delivery.Get() == nullptr) co_return;
    // From here Close does nothing, and the routine closes the pop-up itself. It is set after the
    // delivery check, so Close keeps working when there is no delivery to fly with.
    collecting = true;
    if (auto* popup = animator.Get()) popup->SetBool("Collecting", true);
    const auto counter = std::make_shared<int>(0);
    std::vector<Engine::Ref<Inventory::ItemOrBonusView>> views;
    if (rewardView.Get() != nullptr) {
        for (Inventory::ItemOrBonusView* view : rewardView->ItemOrBonusViews()) views.emplace_back(view);
    }
    // The last slot leaves first.
    for (std::size_t i = views.size(); i-- > 0;) {
        // With three views i runs 2, 1, 0; with none the body is skipped, because i is compared
        // with zero before it is decremented.
        Inventory::ItemOrBonusView* view = views[i].Get();
        if (view == nullptr || delivery.Get() == nullptr) continue;
        LaunchToHud(*view, counter);
        co_await Engine::WaitForSeconds(kStepSeconds);
    }
    while (*counter > 0) co_await Engine::NextFrame();
    Engine::Log::Info("[DailyQuestChestPopup] [Collect] every reward has landed: the pop-up closes");
    HideAndDestroy();
}

void DailyQuestChestPopup::Close() {
    if (collecting) return;
    HideAndDestroy();
}

void DailyQuestChestPopup::HideAndDestroy() {
    if (auto* window = windowBaseView.Get()) {
        window->HideAndDestroy();
    } else {
        // Without a window component there is nothing to play a hide, so the object is destroyed
        // directly.
        Engine::Object::Destroy(&GetGameObject());
    }
}

}  // namespace Varko::DailyQuest::View
