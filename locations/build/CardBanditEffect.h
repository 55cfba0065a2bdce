#pragma once
// A timed show of a container in a card picture's effect template.

#include <functional>

#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"

namespace Engine {
class GameObject;
}

namespace Varko::Locations {

/// Shows `container` until the game time reaches the end; a call while it runs moves the end and
/// replaces the callback, which runs once. Its operations are bound in templates. Main thread only.
class CardBanditEffect final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(CardBanditEffect)
    CardBanditEffect() = default;
    CardBanditEffect(const CardBanditEffect& other) : GameBehaviour(other), animTime(other.animTime), container(other.container) {}

    float animTime = 0.5F;
    Engine::Ref<Engine::GameObject> container;

    void Effect(std::function<void()> onComplete);
    void EffectLong();
    void StopLongAnimation() { isAnimated = false; }
    [[nodiscard]] bool IsAnimated() const { return isAnimated; }

    void OnCloned(const Engine::CloneMap& map) override { container = map.Map(container); }

private:
    void Run();

    std::function<void()> onComplete;
    float finTime = 0;
    bool isAnimated = false;
};

}  // namespace Varko::Locations
