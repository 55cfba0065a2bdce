/*
 * Turns an animator state's look into canvas group settings, on entering the state and, for a
 * fresh window, ahead of that. Both paths end in Apply, so the early look and the later one match
 * for the same state.
 */
#include "popups/windows/WindowGroupOnEnter.h"

#include "popups/windows/WindowBaseView.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Varko::Core {

void WindowGroupOnEnter::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) { Apply(animator, look); }

void WindowGroupOnEnter::Apply(Engine::Animator& animator, Look look) {
    Engine::GameObject& window = animator.GetGameObject();
    // Only a window view sets "showed": on a pop-up without one nothing ever leaves the hidden
    // state, and the pop-up is shown for as long as it lives.
    if (window.GetComponent<WindowBaseView>() == nullptr) return;
    animator.SetKeepAnimatorStateOnDisable(true);
    auto* group = window.GetComponent<Engine::CanvasGroup>();
    if (group == nullptr) group = window.AddComponent<Engine::CanvasGroup>();
    // Closing falls between the two tests: it is not Gone, so alpha is 1, and it is not Shown, so
    // presses and raycasts are off.
    group->SetAlpha(look == Look::Gone ? 0.0F : 1.0F);
    group->SetInteractable(look == Look::Shown);
    group->SetBlocksRaycasts(look == Look::Shown);
}

void WindowGroupOnEnter::ApplyStartingLook(Engine::Animator& animator) {
    const auto& controller = animator.RuntimeAnimatorController();
    if (!controller) return;
    for (const auto& layer : controller->layers) {
        if (layer.states.empty()) continue;
        // A default state out of range falls back to the first: with 3 states, -1 or 3 gives index
        // 0, while 2 is kept.
        const auto index = layer.defaultState >= 0 && layer.defaultState < static_cast<int>(layer.states.size())
                               ? static_cast<std::size_t>(layer.defaultState)
                               : std::size_t{0};
        for (const auto& behaviour : layer.states[index].behaviours) {
            // All layers write to the same group, so where several starting states carry a look,
            // the last one applied wins.
            if (const auto* own = dynamic_cast<const WindowGroupOnEnter*>(behaviour.get())) Apply(animator, own->look);
        }
    }
}

}  // namespace Varko::Core
