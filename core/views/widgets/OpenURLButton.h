#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace Varko::Framework {

/// A button that opens a fixed address (scene data) with the system. Listens to the button on its
/// object while enabled.
class OpenURLButton : public Engine::Component {
public:
    ENGINE_CLONEABLE(OpenURLButton)

    OpenURLButton() = default;
    OpenURLButton(const OpenURLButton& other);

    std::string url;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();

    Engine::Ref<Engine::Button> button;
    Engine::SubscriptionId clickSubscription = 0;
};

}  // namespace Varko::Framework
