/*
 * Shows the progress of the personal event's level as a fill and a "count/total" text, with the
 * symbol to collect and the next prizes. `UpdateView` sets a level at once, while
 * `UpdateViewAnimated` sets `animated`, shows the new prize and waits until the animation event
 * `BonusFlyToBar` has flown it home. During that time `SetCount` is ignored, and the new score is
 * applied on arrival. The prize windows borrow the prizes through `HideBonus`, and a later
 * `UpdateView` brings them back. Counting itself is left to the base ticker.
 */
#include "slot/events/BonusBar.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/features/IPersonalEvents.h"
#include "engine/Log.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "services/audio/AudioController.h"
#include "slot/events/BanditSlotView.h"
#include "slot/events/PersonalEventPopUps.h"
#include "slot/events/PersonalEventViewContext.h"
#include "widgets/WidgetContext.h"
#include "widgets/delivery/TransformSpace.h"
#include "widgets/delivery/TransformTweens.h"
#include "widgets/items/ItemOrBonusView.h"

namespace Varko::Bandit {

namespace {

using BrisenKovald::Server::ItemOrBonus;
using BrisenKovald::Server::ItemUnit;

}  // namespace

BonusBar::BonusBar() {
    // Registers the event names once, when the first bar is built.
    static const bool registered = [] {
        Engine::AnimationEvents::Register<BonusBar>("BonusFlyToBar", &BonusBar::BonusFlyToBar);
        Engine::AnimationEvents::Register<BonusBar>("AnimateExtraBonus", &BonusBar::AnimateExtraBonus);
        Engine::AnimationEvents::Register<BonusBar>("RecieveFullBonus", &BonusBar::RecieveFullBonus);
        return true;
    }();
    (void)registered;
}

// Running state such as `totalCount` and `animated` is not taken over here; the full width is
// measured again in `Awake`.
BonusBar::BonusBar(const BonusBar& other)
    : ViewTicker(other),
      textField(other.textField),
      bar(other.bar),
      collectImage(other.collectImage),
      bonusTransform(other.bonusTransform),
      nextBonusView(other.nextBonusView),
      extraBonusView(other.extraBonusView),
      extraBonusViewTicker(other.extraBonusViewTicker),
      animator(other.animator) {}

void BonusBar::OnCloned(const Engine::CloneMap& map) {
    ViewTicker::OnCloned(map);
    textField = map.Map(textField);
    bar = map.Map(bar);
    collectImage = map.Map(collectImage);
    bonusTransform = map.Map(bonusTransform);
    nextBonusView = map.Map(nextBonusView);
    extraBonusView = map.Map(extraBonusView);
    extraBonusViewTicker = map.Map(extraBonusViewTicker);
    animator = map.Map(animator);
}

// Returns the first tagged object that has this component and skips tagged objects without it.
// Null means no bar is on screen, which callers must expect.
BonusBar* BonusBar::OnScreenOrNull() {
    for (Engine::GameObject* tagged : Engine::GameObject::FindGameObjectsWithTag(TAG)) {
        if (auto* found = tagged->GetComponent<BonusBar>()) return found;
    }
    return nullptr;
}

void BonusBar::Awake() {
    // The width at this moment counts as the full bar. It has to be read before `Render` shrinks
    // the fill, or later fills would scale from a shortened width.
    if (Engine::RectTransform* fill = bar.Get()) barWid = fill->SizeDelta().x;
    if (animator.Get() == nullptr) animator = GetGameObject().GetComponent<Engine::Animator>();
}

void BonusBar::UpdateView(BrisenKovald::Enums::BanditSlot type, const ItemUnit& next, std::int64_t total) {
    // Set first, because `Render` clamps and divides by it.
    totalCount = total;
    ResetIcons(type, next);
    collectingType = type;
    const Features::IPersonalEvents* events = PersonalEventsOrNull();
    if (Engine::Animator* anim = animator.Get()) anim->SetBool("ExtraBonus", events != nullptr && events->HasTimeBonus());
    Render();
}

void BonusBar::ResetIcons(BrisenKovald::Enums::BanditSlot type, const ItemUnit& next) {
    const Features::IPersonalEvents* events = PersonalEventsOrNull();
    // True only when the events exist, so the later `events->TimeBonus()` is not reached with a
    // null pointer.
    const bool hasTimeBonus = events != nullptr && events->HasTimeBonus();
    if (Engine::Animator* anim = animator.Get()) {
        // Undoes `HideBonus`; this is how the bar shows its prizes again after a window has
        // borrowed them.
        anim->SetBool("Hide", false);
        anim->SetBool("ExtraBonus", hasTimeBonus);
    }
    if (BanditSlotView* symbol = collectImage.Get()) symbol->SetImageId(type);
    if (Framework::Inventory::ItemOrBonusView* view = nextBonusView.Get()) {
        view->SetItemOrBonus(std::make_shared<const ItemOrBonus>(next, std::nullopt));
    }
    extraBonusPainted = hasTimeBonus;
    Framework::Inventory::ItemOrBonusView* extra = extraBonusView.Get();
    if (extra == nullptr) return;
    const ItemOrBonus timeBonus = hasTimeBonus ? events->TimeBonus() : ItemOrBonus::EMPTY;
    // `animated` is true here only on the way through `UpdateViewAnimated`, or when an update
    // arrives before its flight has ended. Otherwise the extra prize is painted with its full
    // count.
    if (animated && hasTimeBonus && timeBonus.IsItem()) {
        // Counted up from 0 by the bar's `AnimateExtraBonus`.
        extra->SetItemOrBonus(std::make_shared<const ItemOrBonus>(
            ItemUnit::FromCount(timeBonus.ItemType(), timeBonus.Item()->TypeSubIndex(), 0), std::nullopt));
    } else {
        extra->SetItemOrBonus(std::make_shared<const ItemOrBonus>(timeBonus));
    }
}

// Both views are emptied, not just hidden, so they need a new `UpdateView` or `ResetIcons` to show
// a prize again.
void BonusBar::HideBonus() {
    if (Engine::Animator* anim = animator.Get()) anim->SetBool("Hide", true);
    if (Framework::Inventory::ItemOrBonusView* view = nextBonusView.Get()) view->SetItemOrBonus(nullptr);
    if (Framework::Inventory::ItemOrBonusView* view = extraBonusView.Get()) view->SetItemOrBonus(nullptr);
}

// Reports a count above the total once per bar, for both callers together, so a ticking counter
// cannot flood the log. The count is not changed; `Render` limits what is shown.
void BonusBar::LogOverTotal(const char* message, std::int64_t count) {
    if (count <= totalCount || errOnce) return;
    errOnce = true;
    Engine::Log::Error(message);
}

void BonusBar::SetCount(std::int64_t count) {
    // Dropped, not queued: the score to show after the flight is the one kept in `animatedScore`.
    if (animated) return;
    LogOverTotal("[BonusBar][SetCount] _newCount > totalCount", count);
    ViewTicker::SetCount(count);
}

void BonusBar::AnimateCount(std::int64_t count, float animTime) {
    LogOverTotal("[BonusBar][AnimateCount] _newCount > totalCount", count);
    // The bar reacts only to a rise above `newCount`; an equal or lower count still goes to the
    // ticker but sets no trigger.
    if (count > newCount) {
        if (Engine::Animator* anim = animator.Get()) anim->SetTrigger("AddSome");
    }
    ViewTicker::AnimateCount(count, animTime);
}

void BonusBar::Render() {
    // A level without a total (no event) is an empty bar, never a division by zero.
    const double shown = std::max(0.0, std::min(currentCount, static_cast<double>(totalCount)));
    // With a full width of 200 and a total of 50, a count of 20 gives a fill of 80 and "20/50". A
    // count of 60 is limited to 50, so the fill is 200 and the text "50/50". Fractions during a
    // count are cut off in the text, so 20.7 reads 20.
    if (Engine::RectTransform* fill = bar.Get()) {
        const float width = totalCount > 0 ? barWid * static_cast<float>(shown / static_cast<double>(totalCount)) : 0.0F;
        fill->SetSizeDelta({width, fill->SizeDelta().y});
    }
    if (Engine::RichTextLabel* label = textField.Get()) {
        label->SetText(std::to_string(static_cast<std::int64_t>(shown)) + "/" + std::to_string(totalCount));
    }
}

Engine::Routine BonusBar::UpdateViewAnimated(BrisenKovald::Enums::BanditSlot type, ItemUnit next, std::int64_t total,
                                             std::int64_t newScore) {
    // Must be set before `UpdateView`, because `ResetIcons` reads it to start the extra prize from
    // 0, and it holds back `SetCount` until the prize lands.
    animated = true;
    animatedScore = newScore;
    if (Engine::Animator* anim = animator.Get()) anim->SetTrigger("NewBonus");
    UpdateView(type, next, total);
    if (Engine::GameObject* group = bonusTransform.Get()) {
        const Engine::GameObject* parent = group->Parent();
        // Places the prize group at the world origin, expressed in its parent's space;
        // `BonusFlyToBar` later moves it back to the local origin.
        group->GetTransform().localPosition =
            parent != nullptr ? Framework::Inventory::TransformSpace::InverseTransformPoint(*parent, {}) : Engine::Vector3{};
    }
    const Engine::Ref<BonusBar> self(this);
    // Ends when `BonusFlyToBar` clears `animated`, or when the bar is destroyed, so a caller is
    // not left waiting on a bar that has gone.
    auto wait = Engine::WaitWhile([self] { return self.Get() != nullptr && self.Get()->animated; });
    co_await wait;
}

void BonusBar::BonusFlyToBar() {
    if (Audio::AudioController* audio = Framework::Widgets::AudioOrNull()) audio->Play(Audio::AudioType::Sfx, "PersonalEventFlyToBar");
    const Engine::Ref<BonusBar> self(this);
    const auto arrived = [self] {
        BonusBar* bonusBar = self.Get();
        if (bonusBar == nullptr) return;
        // Cleared before `SetCount`, which would otherwise ignore the new score. This also
        // releases the wait in `UpdateViewAnimated`.
        bonusBar->animated = false;
        bonusBar->SetCount(bonusBar->animatedScore);
        if (Engine::Animator* anim = bonusBar->animator.Get()) anim->SetTrigger("AddSome");
    };
    Engine::GameObject* group = bonusTransform.Get();
    // With no group to fly, arrival is handled at once; otherwise `animated` would stay set and
    // the waiting routine would not end.
    if (group == nullptr) {
        arrived();
        return;
    }
    Framework::Inventory::TransformTweens::LocalMove(*group, {}, 0.4F, Engine::Ease::InQuart)->OnComplete(arrived);
}

// Runs the extra prize from the 0 painted by `ResetIcons` to its real count in 0.5 seconds,
// reading the amount at the time of the event.
void BonusBar::AnimateExtraBonus() {
    const Features::IPersonalEvents* events = PersonalEventsOrNull();
    ViewTicker* ticker = extraBonusViewTicker.Get();
    if (ticker == nullptr || events == nullptr) return;
    ticker->AnimateCount(events->TimeBonus().ItemCount(), 0.5F);
}

void BonusBar::RecieveFullBonus() {
    if (Engine::Animator* anim = animator.Get()) anim->SetTrigger("AddSome");
}

void BonusBar::OnInfoClick() {
    IPersonalEventViewContext* context = PersonalEventContextOrNull();
    // Without an event context or a pop-up factory, the click does nothing.
    if (Core::PopUpFactory* factory = context != nullptr ? context->PopUpFactoryOrNull() : nullptr) {
        PersonalEventPopUps::ShowPersonalEventInfoPopup(*factory);
    }
}

}  // namespace Varko::Bandit
