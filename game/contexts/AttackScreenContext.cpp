/*
 * Serves the attack screen by forwarding each request to a manager, read through a stored
 * reference at the moment of the call. Queries fall back to 0 or false and actions do nothing
 * while the manager they need is absent. The sorting-layer change goes straight to `Game` and
 * depends on no manager.
 */
#include "game/contexts/AttackScreenContext.h"

#include "engine/scene/GameObject.h"
#include "game/Game.h"
#include "locations/attack/MinigameResultTemplates.h"
#include "popups/factory/PopUpFactory.h"
#include "progression/journal/view/JournalPopUps.h"
#include "progression/level/LevelData.h"
#include "progression/player/PlayerData.h"
#include "progression/profiles/ProfileManager.h"
#include "services/friends/FacebookFriends.h"
#include "services/logon/LogonHandler.h"

namespace Varko::Core {

// A result of 0 can mean that there is no player data yet, as well as a real score of zero.
std::int64_t AttackScreenContext::PlayerLevelScore() { return player ? player->LevelInfo().Score() : 0; }

bool AttackScreenContext::IsFacebookLoggedIn() { return logonHandler != nullptr && logonHandler->IsFacebookLoggedIn(); }

bool AttackScreenContext::HasFriendsPermission() { return logonHandler && logonHandler->HasFriendsPermission(); }

void AttackScreenContext::AddFriendsPermission() {
    if (logonHandler) logonHandler->AddFriendsPermission();
}

void AttackScreenContext::SocialLoginFacebook() {
    // The result of the async call is dropped, so callers get no word here of how the login ended.
    if (profileManager) (void)profileManager->SocialLoginAsync(Services::LogonMode::Facebook);
}

void AttackScreenContext::ShowAttackResultPopup() {
    if (popUpFactory) Locations::MinigameResultTemplates::ShowAttackResultPopup(*popUpFactory);
}

void AttackScreenContext::ShowAttackFriendsPopup() {
    if (popUpFactory) Locations::MinigameResultTemplates::ShowAttackFriendsPopup(*popUpFactory);
}

void AttackScreenContext::ShowLoginFacebookSuggwstion() {
    // The callback captures `this`, so the context must still be alive when it runs; the profile
    // manager is looked up only then.
    if (popUpFactory)
        Locations::MinigameResultTemplates::ShowLoginFacebookSuggwstion(*popUpFactory,
                                                                        [this] { SocialLoginFacebook(); });
}

void AttackScreenContext::ShowRevengePopup() {
    if (journalPopUps) journalPopUps->ShowRevengePopup();
}

void AttackScreenContext::ChangeSortingLayerRecursive(Engine::GameObject& root, std::string_view from,
                                                      std::string_view to) {
    Game::ChangeSortingLayerRecursive(root, from, to);
}

}  // namespace Varko::Core
