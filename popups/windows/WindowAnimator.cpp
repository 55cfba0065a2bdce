/*
 * Looks up the object's animator afresh on each call and keeps no state, so an object without one
 * is an ordinary case: queries answer false and commands do nothing.
 */
#include "popups/windows/WindowAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"

namespace Varko::Core {

bool WindowAnimator::SetShowed(Engine::GameObject& object, bool showed) {
    auto* animator = object.GetComponent<Engine::Animator>();
    if (animator == nullptr) return false;
    animator->SetBool("showed", showed);
    return true;
}

bool WindowAnimator::Showed(const Engine::GameObject& object) {
    const auto* animator = object.GetComponent<Engine::Animator>();
    return animator != nullptr && animator->GetBool("showed");
}

bool WindowAnimator::HasState(const Engine::GameObject& object, const char* stateName) {
    const auto* animator = object.GetComponent<Engine::Animator>();
    // The layer must stay the same as in Play, or a caller could find a state here that Play then
    // looks for elsewhere.
    return animator != nullptr && animator->HasState(0, stateName);
}

void WindowAnimator::Play(Engine::GameObject& object, const char* stateName) {
    if (auto* animator = object.GetComponent<Engine::Animator>()) animator->Play(stateName, 0);
}

}  // namespace Varko::Core
