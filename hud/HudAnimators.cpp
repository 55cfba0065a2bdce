/*
 * Turns a name and two lists of parameter names into a new shared controller, which starts with no
 * layers or states of its own; callers add those before handing it to an animator.
 */
#include "hud/HudAnimators.h"

namespace Varko::Hud {

std::shared_ptr<Engine::AnimatorController> HudAnimators::Parameters(std::string name,
                                                                    std::initializer_list<const char*> triggers,
                                                                    std::initializer_list<const char*> bools) {
    auto controller = std::make_shared<Engine::AnimatorController>(std::move(name));
    for (const char* trigger : triggers) controller->AddParameter(trigger, Engine::AnimatorControllerParameterType::Trigger);
    for (const char* flag : bools) controller->AddParameter(flag, Engine::AnimatorControllerParameterType::Bool);
    return controller;
}

}  // namespace Varko::Hud
