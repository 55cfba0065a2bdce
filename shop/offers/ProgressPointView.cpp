/*
 * Drives one step of a progress row through three animator bools and can wait for its animation to
 * end. Each async method starts the step through its plain counterpart, raises a wait flag and
 * checks it once per frame until the animation event registered under the matching name clears it.
 */
#include "shop/offers/ProgressPointView.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"

namespace Varko::Offers {

ProgressPointView::ProgressPointView() {
    // The static initialiser runs once per process, so the first instance registers both handlers
    // and later ones skip it.
    static const bool registered = [] {
        Engine::AnimationEvents::Register<ProgressPointView>("OnActivationCompleted", &ProgressPointView::OnActivationCompleted);
        Engine::AnimationEvents::Register<ProgressPointView>("OnFixingAnimationCompleted",
                                                             &ProgressPointView::OnFixingAnimationCompleted);
        return true;
    }();
    (void)registered;
}

void ProgressPointView::OnCloned(const Engine::CloneMap& map) { animator = map.Map(animator); }

bool ProgressPointView::Get(const char* name) const {
    const Engine::Animator* look = animator.Get();
    return look != nullptr && look->GetBool(name);
}

void ProgressPointView::Set(const char* name, bool value) {
    if (Engine::Animator* look = animator.Get()) look->SetBool(name, value);
}

bool ProgressPointView::Activate(bool forcing) {
    if (animator.Get() == nullptr || Active()) return false;
    SetActive(true);
    SetForcing(forcing);
    return true;
}

bool ProgressPointView::Fix(bool forcing) {
    if (animator.Get() == nullptr || Active()) return false;
    SetFixed(true);
    SetForcing(forcing);
    return true;
}

Engine::Routine ProgressPointView::ActivateAsync(bool forcing) {
    // A refused or forced start returns here, before the flag is raised, because no completion
    // event would be awaited for it.
    if (!Activate(forcing) || forcing) co_return;
    isActivationAnimation = true;
    while (isActivationAnimation) co_await Engine::NextFrame();
}

Engine::Routine ProgressPointView::FixAsync(bool forcing) {
    if (!Fix(forcing) || forcing) co_return;
    isFixingAnimation = true;
    while (isFixingAnimation) co_await Engine::NextFrame();
}

}  // namespace Varko::Offers
