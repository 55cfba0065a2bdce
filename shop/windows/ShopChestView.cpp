/*
 * Drives the chest through two players: the skeleton plays named clips, while the animator holds
 * the visible and opened flags. Animation events lead back into the view: the first starts the
 * appearance, the second sets the opened flag and plays the opening. The last one tells
 * subscribers that the chest is open.
 */
#include "shop/windows/ShopChestView.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"

namespace Varko::Shop::View {

namespace {

/// Plays `once` on track 0, then queues `looped`; names left empty are skipped.
void Play(Engine::SkeletonAnimation* skeleton, const std::string& once, const std::string& looped) {
    if (skeleton == nullptr) return;
    Engine::AnimationState* state = skeleton->GetAnimationState();
    if (state == nullptr) return;
    // With `once` empty nothing is replaced on the track, and the loop is queued behind whatever
    // it holds.
    if (!once.empty()) state->SetAnimation(0, once, false);
    if (!looped.empty()) state->AddAnimation(0, looped, true, 0);
}

}  // namespace

ShopChestView::ShopChestView() {
    // The static initialiser runs once per process, so later constructor calls do not register the
    // handlers again.
    static const bool registered = [] {
        Engine::AnimationEvents::Register<ShopChestView>("OnStartShow", &ShopChestView::OnStartShow);
        Engine::AnimationEvents::Register<ShopChestView>("OnShown", &ShopChestView::OnShown);
        Engine::AnimationEvents::Register<ShopChestView>("OnOpened", &ShopChestView::OnOpened);
        return true;
    }();
    (void)registered;
}

void ShopChestView::OnCloned(const Engine::CloneMap& map) {
    // A copy's references start out equal to the source's, so each must pass through the map.
    skeleton = map.Map(skeleton);
    animator = map.Map(animator);
}

bool ShopChestView::Visibility() const { return animator.Get() != nullptr ? animator->GetBool("Visibility") : false; }
void ShopChestView::SetVisibility(bool value) {
    if (Engine::Animator* anim = animator.Get()) anim->SetBool("Visibility", value);
}
bool ShopChestView::Opened() const { return animator.Get() != nullptr ? animator->GetBool("Opened") : false; }
void ShopChestView::SetOpened(bool value) {
    if (Engine::Animator* anim = animator.Get()) anim->SetBool("Opened", value);
}

void ShopChestView::OnStartShow() { Play(skeleton.Get(), appearAnimationName, idleAnimationName); }

void ShopChestView::OnShown() {
    SetOpened(true);
    Play(skeleton.Get(), openAnimationName, openIdleAnimationName);
}

void ShopChestView::OnOpened() { OpenEvent.Invoke(); }

}  // namespace Varko::Shop::View
