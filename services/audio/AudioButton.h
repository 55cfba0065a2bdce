#pragma once

#include <memory>
#include <string>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"

namespace Engine {
class Button;
}

namespace Varko::Audio {

namespace Settings {
class AudioEvent;
}

/// Plays a sound effect when the button on its object is clicked (listening while enabled): its
/// event when set, else its id.
class AudioButton : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(AudioButton)

    AudioButton() = default;
    AudioButton(const AudioButton& other);

    std::string audioId = "PushButton";
    std::shared_ptr<Settings::AudioEvent> audioEvent;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();

    Engine::Ref<Engine::Button> button;
    Engine::SubscriptionId clickSubscription = 0;
};

}  // namespace Varko::Audio
