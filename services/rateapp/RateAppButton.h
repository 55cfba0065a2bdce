#pragma once
// The rate button of the rate-the-app pop-up.

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"

namespace Engine {
class Button;
}

namespace Varko::RateApp {

class RateAppController;

/// Listens to the button of its object while enabled; a click calls `RateApp` of the game's
/// controller, which the game context installs with `SetController` (view components are made
/// from templates and cannot receive it otherwise).
class RateAppButton : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(RateAppButton)

    static void SetController(RateAppController* controller);
    [[nodiscard]] static RateAppController* ControllerOrNull();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Button> button;
    Engine::SubscriptionId clickSubscription = 0;
};

}  // namespace Varko::RateApp
