/*
 * Links the parrot's animator to the window that waits for the chest to open. The owner sets
 * Visibility, and from then on the animations drive the sequence by calling the registered
 * handlers by name: the show animation, then the Opened flag with the idle loop, then the open
 * event.
 */
#include "shop/contracts/ContractParrotView.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"

namespace Varko::ContractOffers::View {

ContractParrotView::ContractParrotView() {
    // The static initializer registers the handlers once, at the first default construction. The
    // copy constructor can leave this out, because a source to copy from must already exist.
    static const bool registered = [] {
        Engine::AnimationEvents::Register<ContractParrotView>("OnStartShow", &ContractParrotView::OnStartShow);
        Engine::AnimationEvents::Register<ContractParrotView>("OnShown", &ContractParrotView::OnShown);
        Engine::AnimationEvents::Register<ContractParrotView>("OnOpened", &ContractParrotView::OnOpened);
        return true;
    }();
    (void)registered;
}

ContractParrotView::ContractParrotView(const ContractParrotView& other)
    : Engine::Component(other),
      parrotSkeleton(other.parrotSkeleton),
      animator(other.animator),
      parrotShowAnimationName(other.parrotShowAnimationName),
      parrotIdleAnimationName(other.parrotIdleAnimationName) {}

void ContractParrotView::OnCloned(const Engine::CloneMap& map) {
    parrotSkeleton = map.Map(parrotSkeleton);
    animator = map.Map(animator);
}

// Without an animator the flag reads as false and the setter below does nothing.
bool ContractParrotView::Visibility() const { return animator.Get() != nullptr && animator->GetBool("Visibility"); }

void ContractParrotView::SetVisibility(bool value) {
    if (Engine::Animator* look = animator.Get()) look->SetBool("Visibility", value);
}

bool ContractParrotView::Opened() const { return animator.Get() != nullptr && animator->GetBool("Opened"); }

void ContractParrotView::SetOpened(bool value) {
    if (Engine::Animator* look = animator.Get()) look->SetBool("Opened", value);
}

void ContractParrotView::OnStartShow() {
    Engine::AnimationState* state = parrotSkeleton.Get() != nullptr ? parrotSkeleton->GetAnimationState() : nullptr;
    // Plays once on track 0; OnShown later uses the same track, so the idle loop replaces this
    // animation.
    if (state != nullptr) state->SetAnimation(0, parrotShowAnimationName, false);
}

void ContractParrotView::OnShown() {
    // Set before the skeleton is looked up, so the chest opens even when there is no skeleton.
    SetOpened(true);
    Engine::AnimationState* state = parrotSkeleton.Get() != nullptr ? parrotSkeleton->GetAnimationState() : nullptr;
    if (state != nullptr) state->SetAnimation(0, parrotIdleAnimationName, true);
}

void ContractParrotView::OnOpened() { openEvent.Invoke(); }

}  // namespace Varko::ContractOffers::View
