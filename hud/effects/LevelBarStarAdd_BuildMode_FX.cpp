/*
 * Starts its flight as soon as the component starts, then sets off the level bar's animation and
 * removes itself.
 */
#include "hud/effects/LevelBarStarAdd_BuildMode_FX.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectLookup.h"
#include "engine/tween/Tween.h"
#include "widgets/delivery/TransformSpace.h"
#include "widgets/effects/FlyRules.h"

namespace Varko::FX {

void LevelBarStarAdd_BuildMode_FX::Start() {
    Component::Start();
    using Framework::Inventory::TransformSpace;
    Engine::Ref<Engine::GameObject> star(&GetGameObject());
    auto tween = Engine::Tween::Move([star] { return star.Get() != nullptr ? TransformSpace::WorldPosition(*star.Get()) : Engine::Vector3{}; },
                                     [star](Engine::Vector3 value) {
                                         if (Engine::GameObject* object = star.Get()) FlyRules::PlaceAt(*object, value);
                                     },
                                     Engine::Vector3{-150, 293, 0}, duration);
    // Cubic ease-in makes the star leave slowly: halfway through the time it has covered 0.5³ =
    // 0.125 of the path.
    tween->SetEase(Engine::Ease::InCubic);
    // Lets the tween know when the star is destroyed in mid-flight.
    tween->SetTargetAlive([star] { return star.Get() != nullptr; });
    tween->OnComplete([star] {
        // The bar is looked up only on arrival. If it or its animator is missing, the animation is
        // skipped and the star is still destroyed.
        if (Engine::GameObject* bar = Engine::ObjectLookup::FindByName("level_bar")) {
            if (auto* anim = bar->GetComponent<Engine::Animator>()) anim->Play("Level_bar");
        }
        if (Engine::GameObject* object = star.Get()) Engine::Object::Destroy(object);
    });
}

}  // namespace Varko::FX
