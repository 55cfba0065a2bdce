#include "challenges/leaderboard/view/AnimatedToggle.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"

namespace Varko::Leaderboard {

void AnimatedToggle::OnCloned(const Engine::CloneMap& map) {
    animator = map.Map(animator);
    toggle = map.Map(toggle);
}

void AnimatedToggle::Awake() {
    if (!animator) animator = GetGameObject().GetComponent<Engine::Animator>();
    if (!toggle) toggle = GetGameObject().GetComponent<Engine::Toggle>();
    Engine::Toggle* control = toggle.Get();
    if (control == nullptr) return;
    const Engine::Ref<AnimatedToggle> self(this);
    changed = control->OnValueChanged().AddListener([self](bool value) {
        if (AnimatedToggle* owner = self.Get()) owner->SetOn(value);
    });
    SetOn(control->IsOn());
}

// The animator starts over from its defaults when the screen comes back from under another one,
// so the toggle states its own value again and the chosen board keeps its mark.
void AnimatedToggle::OnEnable() { SetOn(IsOn()); }

void AnimatedToggle::OnDestroy() {
    if (Engine::Toggle* control = toggle.Get(); control != nullptr && changed != 0) control->OnValueChanged().RemoveListener(changed);
    changed = 0;
}

void AnimatedToggle::SetOn(bool value) {
    if (Engine::Animator* on = animator.Get()) on->SetBool(ON_BOOL, value);
}

bool AnimatedToggle::IsOn() const {
    const Engine::Toggle* control = toggle.Get();
    return control != nullptr && control->IsOn();
}

}  // namespace Varko::Leaderboard
