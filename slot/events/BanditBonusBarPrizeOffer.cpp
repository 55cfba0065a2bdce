/*
 * Runs the window as a hand-over of prizes with the event bar. `Start` paints the window's own
 * views, places them over the bar's prize, empties the bar and flies the group to its parent's
 * origin; `HideAndDestroy` flies it back and repaints the bar. Closing by a click needs both
 * `clicked` and `canClick`, which may be set in either order, and the second one starts the hide.
 * A time bonus that ends early counts as a click. Prizes and scores are read from the personal
 * events when needed and not kept here.
 */
#include "slot/events/BanditBonusBarPrizeOffer.h"

#include <memory>

#include "core/features/IPersonalEvents.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "slot/events/BonusBar.h"
#include "slot/events/PersonalEventViewContext.h"
#include "widgets/counters/ViewTicker.h"
#include "widgets/delivery/TransformSpace.h"
#include "widgets/delivery/TransformTweens.h"
#include "widgets/items/ItemOrBonusView.h"

namespace Varko::Bandit {

namespace {

using BrisenKovald::Server::ItemOrBonus;
using BrisenKovald::Server::ItemUnit;
using Framework::Inventory::TransformSpace;
using Framework::Inventory::TransformTweens;

/// The reward as the offer first shows it: an item from a count of 0 (counted up later).
std::shared_ptr<const ItemOrBonus> FromZero(const ItemOrBonus& reward) {
    // A reward that is not an item is copied whole. An item keeps its type and sub-index but loses
    // its count: 50 pieces are first shown as 0, and `AnimateExtraBonus` later runs the ticker up
    // to 50.
    if (!reward.IsItem()) return std::make_shared<const ItemOrBonus>(reward);
    return std::make_shared<const ItemOrBonus>(ItemUnit::FromCount(reward.ItemType(), reward.Item()->TypeSubIndex(), 0),
                                               std::nullopt);
}

}  // namespace

BanditBonusBarPrizeOffer::BanditBonusBarPrizeOffer() {
    // The initialiser of a local static runs once, at the first construction, so later windows do
    // not register the same event names again.
    static const bool registered = [] {
        Engine::AnimationEvents::Register<BanditBonusBarPrizeOffer>("CanClick", &BanditBonusBarPrizeOffer::CanClick);
        Engine::AnimationEvents::Register<BanditBonusBarPrizeOffer>("AnimateExtraBonus",
                                                                    &BanditBonusBarPrizeOffer::AnimateExtraBonus);
        return true;
    }();
    (void)registered;
}

// Only the view references are copied. The click and close flags and `updateId` start from their
// defaults, so a clone neither inherits a click nor removes the subscription of its source.
BanditBonusBarPrizeOffer::BanditBonusBarPrizeOffer(const BanditBonusBarPrizeOffer& other)
    : DialogWindowView(other),
      bonusView(other.bonusView),
      extraBonusView(other.extraBonusView),
      extraBonusViewTicker(other.extraBonusViewTicker),
      prizes(other.prizes) {}

// After the copy the references still name the source's objects; the map turns them into the
// clone's own, or the clone would move and paint the views of its source.
void BanditBonusBarPrizeOffer::OnCloned(const Engine::CloneMap& map) {
    DialogWindowView::OnCloned(map);
    bonusView = map.Map(bonusView);
    extraBonusView = map.Map(extraBonusView);
    extraBonusViewTicker = map.Map(extraBonusViewTicker);
    prizes = map.Map(prizes);
}

BonusBar* BanditBonusBarPrizeOffer::EventBarOrNull() const { return BonusBar::OnScreenOrNull(); }

void BanditBonusBarPrizeOffer::OnEnable() {
    if (Features::IPersonalEvents* events = PersonalEventsOrNull()) {
        // The handler holds a bare `this`, so it must not outlive the component; the id is kept
        // for `OnDisable` to remove it.
        updateId = events->evPersonalEventUpdate().Subscribe([this] { OnUpdate(); });
    }
}

void BanditBonusBarPrizeOffer::OnDisable() {
    // An id of 0 means no subscription was made, as when the personal events were absent in
    // `OnEnable`.
    if (Features::IPersonalEvents* events = PersonalEventsOrNull(); events != nullptr && updateId != 0) {
        events->evPersonalEventUpdate().Unsubscribe(updateId);
    }
    updateId = 0;
}

void BanditBonusBarPrizeOffer::Start() {
    DialogWindowView::Start();
    BonusBar* eventBar = EventBarOrNull();
    Features::IPersonalEvents* events = PersonalEventsOrNull();
    if (eventBar == nullptr || events == nullptr) {
        // Closed at once: a hide requested on the show's own frame would never start its
        // animation, and the slot screen would wait for `Closed` for ever.
        closed = true;
        Engine::Object::Destroy(&GetGameObject());
        return;
    }
    // Comes after the early return, so a window that closes for lack of a bar does not mark the
    // offer as shown.
    events->SetTimeBonusOfferShown(true);
    // Called by hand to set the animator's bool without waiting for the next event update. If the
    // bonus is already over, this also notes a click, and `CanClick` then closes the window.
    OnUpdate();
    if (Framework::Inventory::ItemOrBonusView* view = bonusView.Get()) {
        view->SetItemOrBonus(std::make_shared<const ItemOrBonus>(events->NextPrize(), std::nullopt));
    }
    Engine::GameObject* group = prizes.Get();
    if (group != nullptr && eventBar->nextBonusView.Get() != nullptr) {
        const Engine::Vector3 at = TransformSpace::WorldPosition(eventBar->nextBonusView.Get()->GetGameObject());
        const Engine::GameObject* parent = group->Parent();
        // The bar and the group can have different parents, so the bar's place goes through world
        // space into the group's parent space. Without a parent, local and world positions are the
        // same.
        group->GetTransform().localPosition = parent != nullptr ? TransformSpace::InverseTransformPoint(*parent, at) : at;
    }
    if (Framework::Inventory::ItemOrBonusView* extra = extraBonusView.Get()) extra->SetItemOrBonus(FromZero(events->TimeBonus()));
    // Empties the bar's own views, so the prize is not seen both there and in the window.
    eventBar->HideBonus();
    // The target is the local origin, so the group ends centred on its parent after 0.5 seconds.
    if (group != nullptr) TransformTweens::LocalMove(*group, {}, 0.5F, Engine::Ease::InQuart);
}

void BanditBonusBarPrizeOffer::OnUpdate() {
    const Features::IPersonalEvents* events = PersonalEventsOrNull();
    const bool hasTimeBonus = events != nullptr && events->HasTimeBonus();
    if (auto* animator = GetGameObject().GetComponent<Engine::Animator>();
        animator != nullptr && animator->HasParameter("hasExtraBonus")) {
        animator->SetBool("hasExtraBonus", hasTimeBonus);
    }
    // Before clicks are allowed, the end of the bonus is only remembered as a click. Afterwards it
    // hides the window at once, and `Hiding()` keeps repeated updates from starting a second hide.
    if (!canClick) {
        if (!hasTimeBonus) clicked = true;
    } else if (!hasTimeBonus && !Hiding()) {
        HideAndDestroy();
    }
}

void BanditBonusBarPrizeOffer::CanClick() {
    canClick = true;
    if (clicked && !Hiding()) HideAndDestroy();
}

// A click during the show animation only sets `clicked`; the animation's `CanClick` event then
// does the closing.
void BanditBonusBarPrizeOffer::OnClick() {
    clicked = true;
    if (canClick && !Hiding()) HideAndDestroy();
}

void BanditBonusBarPrizeOffer::AnimateExtraBonus() {
    const Features::IPersonalEvents* events = PersonalEventsOrNull();
    if (ViewTicker* ticker = extraBonusViewTicker.Get(); ticker != nullptr && events != nullptr) {
        ticker->AnimateCount(events->TimeBonus().ItemCount(), 0.5F);
    }
}

void BanditBonusBarPrizeOffer::HideAndDestroy() {
    // The base hide comes first, so the window still closes when the return below finds no bar or
    // no group to fly back.
    DialogWindowView::HideAndDestroy();
    BonusBar* eventBar = EventBarOrNull();
    Engine::GameObject* group = prizes.Get();
    if (eventBar == nullptr || group == nullptr || eventBar->nextBonusView.Get() == nullptr) return;
    // The callback can run after this window is gone, so it captures no `this`. The bar is held by
    // a reference that is checked before use, and the event data is fetched again at that moment.
    const Engine::Ref<BonusBar> barRef(eventBar);
    // The bar gets its prizes back even when the window goes before the flight ends.
    TransformTweens::Move(*group, TransformSpace::WorldPosition(eventBar->nextBonusView.Get()->GetGameObject()), 0.5F,
                          Engine::Ease::InQuart)
        ->OnKill([barRef] {
            BonusBar* to = barRef.Get();
            const Features::IPersonalEvents* events = PersonalEventsOrNull();
            if (to != nullptr && events != nullptr) {
                to->UpdateView(events->CollectedItem(), events->NextPrize(), events->NextLevelScores());
            }
        });
}

void BanditBonusBarPrizeOffer::OnHided() {
    // Set before the base handler, so code reached from there already reads `Closed()` as true.
    closed = true;
    DialogWindowView::OnHided();
}

}  // namespace Varko::Bandit
