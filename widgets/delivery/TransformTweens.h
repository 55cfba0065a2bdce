#pragma once
// Tweens of a scene object's placement, which end when the object goes.

#include <memory>

#include "engine/Math.h"
#include "engine/tween/Ease.h"

namespace Engine {
class GameObject;
class Tweener;
}

namespace Varko::Framework::Inventory {

/// Moves of one object's local position, on the default tween manager; a tween whose object is
/// destroyed is killed without another step.
class TransformTweens final {
public:
    TransformTweens() = delete;

    /// To `end` in the object's parent space over `seconds`.
    static std::shared_ptr<Engine::Tweener> LocalMove(Engine::GameObject& object, Engine::Vector3 end, float seconds,
                                                      Engine::Ease ease);
    /// To the world point `world` (taken in the parent's space now) over `seconds`.
    static std::shared_ptr<Engine::Tweener> Move(Engine::GameObject& object, Engine::Vector3 world, float seconds,
                                                 Engine::Ease ease);
};

}  // namespace Varko::Framework::Inventory
