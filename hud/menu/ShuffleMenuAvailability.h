#pragma once

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace Engine {
class GameObject;
}
namespace Varko::Features {
class IShuffleController;
}

namespace Varko::Hud {

/// Shows the duel entry while the duel is offered (`IShuffleController::IsFeatureAvailable`),
/// following its availability event; hidden without a duel.
class ShuffleMenuAvailability final : public Framework::GameBehaviour {
public:
    ShuffleMenuAvailability() = default;
    ShuffleMenuAvailability(const ShuffleMenuAvailability& other) : GameBehaviour(other), shuffleButton(other.shuffleButton) {}
    ENGINE_CLONEABLE(ShuffleMenuAvailability)

    void RefreshState();
    void OnCloned(const Engine::CloneMap& map) override { shuffleButton = map.Map(shuffleButton); }

    Engine::Ref<Engine::GameObject> shuffleButton;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Features::IShuffleController* subscribed = nullptr;
    Engine::SubscriptionId subscription = 0;
};

}  // namespace Varko::Hud
