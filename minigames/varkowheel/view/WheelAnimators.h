#pragma once
// The small animator steps every wheel view takes: a parameter written when the view has an
// animator, answering whether it had one.

#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"

namespace Varko::VarkoWheel::View::Animators {

inline bool SetBool(const Engine::Ref<Engine::Animator>& animator, std::string_view name, bool value) {
    auto* target = animator.Get();
    if (target == nullptr) return false;
    target->SetBool(name, value);
    return true;
}

inline bool GetBool(const Engine::Ref<Engine::Animator>& animator, std::string_view name) {
    const auto* target = animator.Get();
    return target != nullptr && target->GetBool(name);
}

inline bool Fire(const Engine::Ref<Engine::Animator>& animator, std::string_view name) {
    auto* target = animator.Get();
    if (target == nullptr) return false;
    target->SetTrigger(name);
    return true;
}

}  // namespace Varko::VarkoWheel::View::Animators
