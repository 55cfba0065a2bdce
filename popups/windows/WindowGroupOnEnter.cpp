#include "popups/windows/WindowGroupOnEnter.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Varko::Core {

void WindowGroupOnEnter::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    animator.SetKeepAnimatorStateOnDisable(true);
    Engine::GameObject& window = animator.GetGameObject();
    auto* group = window.GetComponent<Engine::CanvasGroup>();
    if (group == nullptr) group = window.AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(look == Look::Gone ? 0.0F : 1.0F);
    group->SetInteractable(look == Look::Shown);
    group->SetBlocksRaycasts(look == Look::Shown);
}

}  // namespace Varko::Core
