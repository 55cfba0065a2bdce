#pragma once
// The shared pieces of the slot machine's code-built templates.

#include <initializer_list>
#include <memory>

#include "engine/Math.h"

namespace Engine {
class AnimatorController;
class GameObject;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusView;
}

namespace Varko::Bandit {

/// Builders of template parts: the templates stand in for the bundles' art, so they carry the
/// components, names and animator parameters the views use and nothing else.
class TemplateParts final {
public:
    TemplateParts() = delete;

    /// A child with a rectangle at `at`.
    static Engine::GameObject& Child(Engine::GameObject& parent, const char* name, Engine::Vector2 at = {});
    /// A controller of the given bools, triggers and (clip-less) states, the first state the
    /// default one.
    [[nodiscard]] static std::shared_ptr<Engine::AnimatorController> Controller(
        const char* name, std::initializer_list<const char*> bools, std::initializer_list<const char*> triggers,
        std::initializer_list<const char*> states = {"Idle"});
    /// A reward view over a fixed item view with its "Icon" image and its "Count" label (every
    /// count shown), with an animator of the given controller when one is given.
    static Framework::Inventory::ItemOrBonusView* RewardView(Engine::GameObject& parent, const char* name,
                                                             std::shared_ptr<Engine::AnimatorController> controller = nullptr);
};

}  // namespace Varko::Bandit
