/*
 * Drives a reward view's show, hide and bubble animations through animator flags, with routines
 * that wait for their end. The animations answer through two events: `OnAnimationStop` releases
 * the waiting routine, and `OnChange` lets the picture be redrawn.
 */
#include "shop/cascade/CascadeItemOrBonusView.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"

namespace Varko::CascadeOffers {

CascadeItemOrBonusView::CascadeItemOrBonusView() {
    // The static initializer runs once, at the first default construction, so the event names are
    // registered a single time for the whole type.
    static const bool registered = [] {
        Engine::AnimationEvents::Register<CascadeItemOrBonusView>("OnAnimationStop", &CascadeItemOrBonusView::OnAnimationStop);
        Engine::AnimationEvents::Register<CascadeItemOrBonusView>("OnChange", &CascadeItemOrBonusView::OnChange);
        return true;
    }();
    (void)registered;
}

// The animation flags are not copied: a copy made during a bubble starts unfrozen and not waiting.
CascadeItemOrBonusView::CascadeItemOrBonusView(const CascadeItemOrBonusView& other)
    : ItemOrBonusView(other), animator(other.animator) {}

void CascadeItemOrBonusView::OnCloned(const Engine::CloneMap& map) {
    ItemOrBonusView::OnCloned(map);
    animator = map.Map(animator);
}

bool CascadeItemOrBonusView::Visibility() const { return animator.Get() != nullptr && animator->GetBool("Visibility"); }

void CascadeItemOrBonusView::SetVisibility(bool value) {
    if (Engine::Animator* look = animator.Get()) look->SetBool("Visibility", value);
}

bool CascadeItemOrBonusView::Show(bool force) {
    Engine::Animator* look = animator.Get();
    if (look == nullptr || look->GetBool("Visibility")) return false;
    look->SetBool("Force", force);
    look->SetBool("Visibility", true);
    return true;
}

bool CascadeItemOrBonusView::Hide(bool force) {
    Engine::Animator* look = animator.Get();
    if (look == nullptr || !look->GetBool("Visibility")) return false;
    look->SetBool("Force", force);
    look->SetBool("Visibility", false);
    return true;
}

bool CascadeItemOrBonusView::Bubble(Framework::Inventory::ItemOrBonusPtr entry) {
    Engine::Animator* look = animator.Get();
    if (look == nullptr) return false;
    // Set before the entry changes, so that a state update cannot draw the new reward before the
    // animation reaches `OnChange`.
    fixState = true;
    SetItemOrBonus(std::move(entry));
    look->SetTrigger("Bubble");
    return true;
}

Engine::Routine CascadeItemOrBonusView::WaitForAnimation() {
    // Raised here, not in `Show`, `Hide` or `Bubble`, so only the awaited forms report an
    // animation. The animation must fire `OnAnimationStop`, as nothing else lowers the flag.
    isAnimation = true;
    while (isAnimation) co_await Engine::NextFrame();
}

Engine::Routine CascadeItemOrBonusView::ShowAsync() {
    if (Show(false)) co_await WaitForAnimation();
}

// The action is taken by value, so it lives in the coroutine's frame across the wait.
Engine::Routine CascadeItemOrBonusView::HideAsync(std::function<void()> endAction) {
    if (!Hide(false)) co_return;
    co_await WaitForAnimation();
    if (endAction) endAction();
}

Engine::Routine CascadeItemOrBonusView::BubbleAsync(Framework::Inventory::ItemOrBonusPtr entry) {
    if (Bubble(std::move(entry))) co_await WaitForAnimation();
}

void CascadeItemOrBonusView::UpdateState() {
    // Skipped while a bubble holds the old picture; the first update after `OnChange` draws the
    // new entry.
    if (!fixState) ItemOrBonusView::UpdateState();
}

}  // namespace Varko::CascadeOffers
