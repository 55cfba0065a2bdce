#pragma once
// Animator controllers of the code-built HUD templates: parameters only, no states.

#include <initializer_list>
#include <memory>
#include <string>

#include "engine/animation/AnimatorController.h"

namespace Varko::Hud {

/// A controller that knows the given triggers and bools. A trigger stays set until it is reset,
/// which is how a build without animations shows that it was fired.
class HudAnimators final {
public:
    HudAnimators() = delete;

    [[nodiscard]] static std::shared_ptr<Engine::AnimatorController> Parameters(
        std::string name, std::initializer_list<const char*> triggers, std::initializer_list<const char*> bools = {});
};

}  // namespace Varko::Hud
