/*
 * Builds tweens that drive an object's local position. A world target is first converted into the
 * parent's space and then handed to the local move, so both kinds share one getter, setter and
 * liveness check.
 */
#include "widgets/delivery/TransformTweens.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "widgets/delivery/TransformSpace.h"

namespace Varko::Framework::Inventory {

std::shared_ptr<Engine::Tweener> TransformTweens::LocalMove(Engine::GameObject& object, Engine::Vector3 end,
                                                            float seconds, Engine::Ease ease) {
    // The lambdas outlive this call, so they hold a Ref and test it at each use; a captured
    // reference would dangle once the object is destroyed.
    const Engine::Ref<Engine::GameObject> moved(&object);
    auto tween = Engine::Tween::Move(
        [moved] {
            const Engine::GameObject* at = moved.Get();
            return at != nullptr ? at->GetTransform().localPosition : Engine::Vector3{};
        },
        [moved](Engine::Vector3 position) {
            if (Engine::GameObject* at = moved.Get()) at->GetTransform().localPosition = position;
        },
        end, seconds);
    tween->SetEase(ease);
    tween->SetTargetAlive([moved] { return moved.Get() != nullptr; });
    return tween;
}

std::shared_ptr<Engine::Tweener> TransformTweens::Move(Engine::GameObject& object, Engine::Vector3 world, float seconds,
                                                       Engine::Ease ease) {
    const Engine::GameObject* parent = object.Parent();
    // Converted once, so if the parent moves during the tween, the end point moves along with it.
    const Engine::Vector3 end = parent != nullptr ? TransformSpace::InverseTransformPoint(*parent, world) : world;
    return LocalMove(object, end, seconds, ease);
}

}  // namespace Varko::Framework::Inventory
