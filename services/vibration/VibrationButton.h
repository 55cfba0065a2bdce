#pragma once

#include <memory>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"

namespace Engine {
class Button;
}

namespace Varko::Vibration {

namespace Settings {
class VibrationPattern;
}

/// Starts its pattern when the button on its object is clicked (listening while enabled).
class VibrationButton : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(VibrationButton)

    VibrationButton() = default;
    VibrationButton(const VibrationButton& other);

    std::shared_ptr<Settings::VibrationPattern> vibrationPattern;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();

    Engine::Ref<Engine::Button> button;
    Engine::SubscriptionId clickSubscription = 0;
};

}  // namespace Varko::Vibration
