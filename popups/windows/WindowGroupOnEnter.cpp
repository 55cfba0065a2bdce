#include "popups/windows/WindowGroupOnEnter.h"

#include "popups/windows/WindowBaseView.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Varko::Core {

void WindowGroupOnEnter::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    Engine::GameObject& window = animator.GetGameObject();
    // Only a window view sets "showed": on a pop-up without one nothing ever leaves the hidden
    // state, and the pop-up is shown for as long as it lives.
    if (window.GetComponent<WindowBaseView>() == nullptr) return;
    animator.SetKeepAnimatorStateOnDisable(true);
    auto* group = window.GetComponent<Engine::CanvasGroup>();
    if (group == nullptr) group = window.AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(look == Look::Gone ? 0.0F : 1.0F);
    group->SetInteractable(look == Look::Shown);
    group->SetBlocksRaycasts(look == Look::Shown);
}

}  // namespace Varko::Core
