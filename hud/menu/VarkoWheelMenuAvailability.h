/*
 * Declares the component that ties a button to the prize wheel's availability; its subscription
 * lives from OnEnable to OnDisable.
 */
#pragma once

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace Engine {
class GameObject;
}
namespace Varko::Features {
class IPrizeWheel;
}

namespace Varko::Hud {

/// Shows the prize-wheel entry while a prize-wheel item exists.
class VarkoWheelMenuAvailability final : public Framework::GameBehaviour {
public:
    VarkoWheelMenuAvailability() = default;
    // Copies the button alone: a clone starts unsubscribed, so it cannot cancel the original's
    // subscription with a copied id.
    VarkoWheelMenuAvailability(const VarkoWheelMenuAvailability& other) : GameBehaviour(other), varkoWheelButton(other.varkoWheelButton) {}
    ENGINE_CLONEABLE(VarkoWheelMenuAvailability)

    void RefreshState();
    void OnCloned(const Engine::CloneMap& map) override { varkoWheelButton = map.Map(varkoWheelButton); }

    Engine::Ref<Engine::GameObject> varkoWheelButton;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Not owned; null means there is nothing to unsubscribe.
    Features::IPrizeWheel* subscribed = nullptr;
    Engine::SubscriptionId subscription = 0;
};

}  // namespace Varko::Hud
