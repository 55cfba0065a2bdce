#pragma once
// A row of animated slots filled with distinct random decorations at evenly spread phases.

#include <vector>

#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
class GameObject;
}

namespace Varko::Locations {

/// Each time it is enabled. Main thread only.
class CarouselEffect final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(CarouselEffect)
    CarouselEffect() = default;
    CarouselEffect(const CarouselEffect& other) : GameBehaviour(other), anims(other.anims), objectsToUse(other.objectsToUse) {}

    std::vector<Engine::Ref<Engine::Animator>> anims;
    std::vector<Engine::Ref<Engine::GameObject>> objectsToUse;

    void OnCloned(const Engine::CloneMap& map) override;

protected:
    void OnEnable() override;
};

}  // namespace Varko::Locations
