/*
 * Runs one reward slot: it stores a reward and a bonus count, paints them through the item view
 * and the badge, and drives the slot's animator. A change sets invalidItemState, and
 * UpdateItemState repaints once fixItemState is clear, so a running count is not overwritten. The
 * async methods start an animation, raise a flag and wait until the matching animation event
 * clears it or the slot is destroyed.
 */
#include "slot/jackpot/views/JackpotRewardItemView.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/RichTextLabel.h"
#include "widgets/items/ItemOrBonusView.h"

namespace Varko::Jackpot {

namespace {

// Two empty values are equal. The count takes part, so 5 and 7 of the same item differ and
// SetReward repaints the slot.
bool SameValue(const std::optional<BrisenKovald::Server::ItemOrBonus>& a, const std::optional<BrisenKovald::Server::ItemOrBonus>& b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    return a->IsBonus() == b->IsBonus() && a->ItemPackedType() == b->ItemPackedType() && a->ItemCount() == b->ItemCount() &&
           a->BonusType() == b->BonusType();
}

}  // namespace

JackpotRewardItemView::JackpotRewardItemView() {
    // The static initializer runs once, at the first construction, so the events are registered
    // one time for the type however many slots are made.
    static const bool registered = [] {
        Engine::AnimationEvents::Register<JackpotRewardItemView>("OnShowStop", &JackpotRewardItemView::OnShowStop);
        Engine::AnimationEvents::Register<JackpotRewardItemView>("OnBubbleStop", &JackpotRewardItemView::OnBubbleStop);
        Engine::AnimationEvents::Register<JackpotRewardItemView>("OnEffect", &JackpotRewardItemView::OnEffect);
        return true;
    }();
    (void)registered;
}

// Copies the references alone, so a copy starts with no reward, a bonus amount of 1 and no count
// or animation in progress.
JackpotRewardItemView::JackpotRewardItemView(const JackpotRewardItemView& other)
    : Framework::GameBehaviour(other),
      view(other.view),
      itemBonusCount(other.itemBonusCount),
      animator(other.animator),
      changeEffect(other.changeEffect) {}

void JackpotRewardItemView::OnCloned(const Engine::CloneMap& map) {
    view = map.Map(view);
    itemBonusCount = map.Map(itemBonusCount);
    animator = map.Map(animator);
    changeEffect = map.Map(changeEffect);
}

Framework::Inventory::ItemOrBonusView* JackpotRewardItemView::View() const { return view.Get(); }

void JackpotRewardItemView::SetReward(std::optional<ItemOrBonus> value) {
    if (SameValue(itemOrBonus, value)) return;
    itemOrBonus = std::move(value);
    invalidItemState = true;
    UpdateItemState();
}

void JackpotRewardItemView::SetBonusAmount(std::int32_t value) {
    if (value == bonusAmount) return;
    bonusAmount = value;
    invalidItemState = true;
    UpdateItemState();
}

void JackpotRewardItemView::Update() {
    // The count steps first: when it ends it clears fixItemState, and a repaint held back until
    // then happens in this same frame.
    StepCount();
    UpdateItemState();
}

void JackpotRewardItemView::UpdateItemState() {
    // While the hold lasts, invalidItemState stays set, so the change is kept and a later Update
    // paints it.
    if (!invalidItemState || fixItemState) return;
    invalidItemState = false;
    if (auto* shown = view.Get()) {
        shown->SetItemOrBonus(itemOrBonus ? std::make_shared<const ItemOrBonus>(*itemOrBonus) : nullptr);
        shown->UpdateState();
    }
    if (auto* badge = itemBonusCount.Get()) {
        // An empty slot hides the badge just as an item does.
        const bool bonus = itemOrBonus && itemOrBonus->IsBonus();
        badge->GetGameObject().SetActive(bonus);
        badge->SetText(std::to_string(bonusAmount));
    }
}

bool JackpotRewardItemView::Show() {
    Engine::Animator* anim = animator.Get();
    if (anim == nullptr) return false;
    anim->SetBool("Visibility", true);
    return true;
}

bool JackpotRewardItemView::Hide() {
    Engine::Animator* anim = animator.Get();
    if (anim == nullptr) return false;
    anim->SetBool("Visibility", false);
    return true;
}

bool JackpotRewardItemView::HideAnim() {
    Engine::Animator* anim = animator.Get();
    if (anim == nullptr) return false;
    anim->Play("hide");
    return true;
}

void JackpotRewardItemView::TweenCount(std::int64_t from, std::int64_t to, float duration) {
    countFrom = from;
    countTo = to;
    countDuration = duration;
    countElapsed = 0;
    counting = true;
    // The start value is shown at once, so the number painted before does not stay up until the
    // first step.
    if (auto* shown = view.Get()) shown->SetCount(from);
}

void JackpotRewardItemView::StepCount() {
    if (!counting) return;
    countElapsed += Engine::Time::DeltaTime();
    // A duration of zero or less finishes on the first step. Otherwise the share stops at 1, so a
    // long frame still ends on countTo: from 30 to 50 over 0.5 s, an elapsed 0.25 s shows 40 and
    // 0.6 s shows 50.
    const double share = countDuration > 0 ? std::min(1.0, static_cast<double>(countElapsed / countDuration)) : 1.0;
    if (auto* shown = view.Get()) {
        shown->SetCount(static_cast<std::int64_t>(static_cast<double>(countFrom) + static_cast<double>(countTo - countFrom) * share));
    }
    if (share >= 1.0) {
        counting = false;
        OnItemChange();
    }
}

Engine::Routine JackpotRewardItemView::ShowAsync(ItemOrBonus iob, float duration) {
    // Without an animator no event would end the wait below, so the routine finishes here.
    if (!Show()) co_return;
    isShowAnimation = true;
    fixItemState = true;
    if (auto* shown = view.Get()) {
        // Painted directly, because the hold set just above would make UpdateItemState return
        // without drawing.
        shown->SetItemOrBonus(std::make_shared<const ItemOrBonus>(iob));
        shown->UpdateState();
    }
    itemOrBonus = iob;
    if (iob.IsItem()) {
        TweenCount(0, iob.ItemCount(), duration);
    } else {
        // A bonus has no number to count, so its hold is lifted at once; for an item StepCount
        // lifts it through OnItemChange.
        fixItemState = false;
    }
    const Engine::Ref<JackpotRewardItemView> self(this);
    auto wait = Engine::WaitWhile([self] { return self.Get() != nullptr && self.Get()->isShowAnimation; });
    co_await wait;
}

bool JackpotRewardItemView::Charge(const ItemOrBonus& iob, float duration) {
    fixItemState = true;
    if (iob.IsItem()) {
        // The old count must be read before itemOrBonus is replaced below: a slot of 30 charged to
        // a sum of 50 counts from 30, and an empty slot counts from 0.
        TweenCount(itemOrBonus ? itemOrBonus->ItemCount() : 0, iob.ItemCount(), duration);
    } else {
        fixItemState = false;
    }
    if (!SameValue(itemOrBonus, iob)) {
        itemOrBonus = iob;
        invalidItemState = true;
    }
    if (Engine::Animator* anim = animator.Get()) anim->SetTrigger("Charge");
    return true;
}

Engine::Routine JackpotRewardItemView::ChargingAsync(ItemOrBonus unit, float duration) {
    Charge(unit, duration);
    isBubbleAnimation = true;
    const Engine::Ref<JackpotRewardItemView> self(this);
    auto wait = Engine::WaitWhile([self] { return self.Get() != nullptr && self.Get()->isBubbleAnimation; });
    co_await wait;
}

bool JackpotRewardItemView::Bubble(const ItemOrBonus& unit) {
    Engine::Animator* anim = animator.Get();
    if (anim == nullptr) return false;
    fixItemState = true;
    itemOrBonus = unit;
    invalidItemState = true;
    anim->SetTrigger("Bubble");
    return true;
}

Engine::Routine JackpotRewardItemView::BubbleAsync(ItemOrBonus unit) {
    if (!Bubble(unit)) co_return;
    isBubbleAnimation = true;
    const Engine::Ref<JackpotRewardItemView> self(this);
    auto wait = Engine::WaitWhile([self] { return self.Get() != nullptr && self.Get()->isBubbleAnimation; });
    co_await wait;
}

void JackpotRewardItemView::OnShowStop() { isShowAnimation = false; }
void JackpotRewardItemView::OnBubbleStop() { isBubbleAnimation = false; }
void JackpotRewardItemView::OnEffect() {
    if (auto* effect = changeEffect.Get()) effect->Play();
}
void JackpotRewardItemView::OnItemChange() { fixItemState = false; }

}  // namespace Varko::Jackpot
