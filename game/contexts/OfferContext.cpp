/*
 * Serves offer code with one reward query and two actions, each harmless without its manager.
 */
#include "game/contexts/OfferContext.h"

#include "engine/scene/GameObject.h"
#include "hud/navigation/NavigationManager.h"
#include "progression/player/PlayerData.h"
#include "progression/profiles/ProfileManager.h"

namespace Varko::Core {

// An empty optional means either no player data or no link reward.
std::optional<std::vector<BrisenKovald::Server::ItemOrBonus>> OfferContext::LinkRewardOrNull() {
    return player != nullptr ? player->LinkRewardOrNull() : std::nullopt;
}

// Starts the login and drops its result, so callers get no outcome here.
void OfferContext::SocialLoginFacebook() {
    if (profileManager) (void)profileManager->SocialLoginAsync(Services::LogonMode::Facebook);
}

void OfferContext::NavigateToShuffle() {
    if (navigationManager != nullptr) (void)navigationManager->NavigateToShuffle();
}

}  // namespace Varko::Core
