#include "minigames/shuffle/ShuffleTemplates.h"

#include "engine/scene/GameObject.h"
#include "minigames/shuffle/ShuffleInviteNotification.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/windows/PopUp.h"
#include "popups/windows/WindowBaseView.h"

namespace Varko::Shuffle {

void ShuffleTemplates::BuildInviteNotification(Engine::GameObject& root) {
    Core::PopUpTemplates::Root(root);
    // A notice is no pop-up: it is counted among the notifications instead.
    root.GetComponent<Core::PopUp>()->noCounters = true;
    root.AddComponent<Core::Notification>();
    Core::PopUpTemplates::Dress(*root.AddComponent<ShuffleInviteNotification>(), "A duel?");
}

void ShuffleTemplates::BuildNoChipsPopup(Engine::GameObject& root) {
    Core::PopUpTemplates::Root(root);
    Core::PopUpTemplates::Dress(*root.AddComponent<Core::DialogWindowView>(), "Not enough chips");
}

void ShuffleTemplates::BuildRulesPopup(Engine::GameObject& root) {
    Core::PopUpTemplates::Root(root);
    Core::PopUpTemplates::Dress(*root.AddComponent<Core::WindowBaseView>(), "Duel rules");
}

}  // namespace Varko::Shuffle
