/*
 * Fills a root object supplied by the caller with the components and single button of a duel
 * window. Each builder runs the shared root setup, adds its view component, dresses it with a
 * text, then hangs a child button below. Nothing is stored here: two of the buttons look up their
 * view at click time, the third uses a ready-made dialog handler.
 */
#include "minigames/shuffle/ShuffleTemplates.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "popups/templates/ClickBinding.h"
#include "popups/windows/DialogCompleteState.h"
#include "minigames/shuffle/ShuffleInviteNotification.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/windows/PopUp.h"
#include "popups/windows/WindowBaseView.h"

namespace Varko::Shuffle {

namespace {
// The button is made a child of root, so a handler searching its parents can reach the view there.
void AddButton(Engine::GameObject& root, const char* name, Core::ClickBinding::Handler handler) {
    Engine::GameObject* button = Engine::GameObject::Create(name, &root);
    button->AddComponent<Engine::RectTransform>();
    button->AddComponent<Engine::Button>();
    button->AddComponent<Core::ClickBinding>(std::move(handler));
}
}  // namespace

void ShuffleTemplates::BuildInviteNotification(Engine::GameObject& root) {
    // Must come first: the PopUp fetched from root below is dereferenced unchecked.
    Core::PopUpTemplates::Root(root);
    // A notice is no pop-up: it is counted among the notifications instead.
    root.GetComponent<Core::PopUp>()->noCounters = true;
    root.AddComponent<Core::Notification>();
    Core::PopUpTemplates::Dress(*root.AddComponent<ShuffleInviteNotification>(), "A duel?");
    AddButton(root, "ButtonOk", [](Engine::GameObject& self) {
        // Without such a view above the button, the click does nothing.
        if (auto* prompt = self.GetComponentInParent<ShuffleInviteNotification>()) prompt->OnAcceptButtonClick();
    });
}

void ShuffleTemplates::BuildNoChipsPopup(Engine::GameObject& root) {
    Core::PopUpTemplates::Root(root);
    Core::PopUpTemplates::Dress(*root.AddComponent<Core::DialogWindowView>(), "Not enough chips");
    AddButton(root, "ButtonOk", Core::ClickBinding::DialogButton(static_cast<std::int32_t>(Core::DialogCompleteState::OK)));
}

void ShuffleTemplates::BuildRulesPopup(Engine::GameObject& root) {
    Core::PopUpTemplates::Root(root);
    Core::PopUpTemplates::Dress(*root.AddComponent<Core::WindowBaseView>(), "Duel rules");
    AddButton(root, "ButtonClose", [](Engine::GameObject& self) {
        // Closes the window directly, passing no dialog result.
        if (auto* window = self.GetComponentInParent<Core::WindowBaseView>()) window->HideAndDestroy();
    });
}

}  // namespace Varko::Shuffle
