/*
 * Ties a click listener to the enabled time of the component: enabling finds the button and
 * subscribes, disabling unsubscribes with the stored id.
 */
#include "core/views/widgets/OpenURLButton.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace Varko::Framework {

// The button and the subscription id are left out, so a copy never holds the original's handle.
OpenURLButton::OpenURLButton(const OpenURLButton& other) : Component(other), url(other.url) {}

void OpenURLButton::OnEnable() {
    button = Engine::Ref<Engine::Button>(GetGameObject().GetComponent<Engine::Button>());
    if (Engine::Button* b = button.Get()) clickSubscription = b->OnClick().AddListener([this] { OnClick(); });
}

void OpenURLButton::OnDisable() {
    if (Engine::Button* b = button.Get()) b->OnClick().RemoveListener(clickSubscription);
    // 0 is never a valid handle.
    clickSubscription = 0;
}

void OpenURLButton::OnClick() {
    Engine::Log::Info("[OpenURLButton] [OnClick] Open url $" + url);
    if (!url.empty()) Engine::Application::OpenWebURL(url);
}

}  // namespace Varko::Framework
