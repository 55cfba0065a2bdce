/*
 * Answers every request without touching the object: setting and asking the shown state both give
 * false, no state name is ever reported as present, and playing one has no effect.
 */
#include "core/popups/windows/WindowAnimator.h"

#include "engine/scene/GameObject.h"

namespace Varko::Core {

bool WindowAnimator::SetShowed(Engine::GameObject& object, bool showed) {
    (void)object;
    (void)showed;
    return false;
}

bool WindowAnimator::Showed(const Engine::GameObject& object) {
    (void)object;
    return false;
}

bool WindowAnimator::HasState(const Engine::GameObject& object, const char* stateName) {
    (void)object;
    (void)stateName;
    return false;
}

void WindowAnimator::Play(Engine::GameObject& object, const char* stateName) {
    (void)object;
    (void)stateName;
}

}  // namespace Varko::Core
