/*
 * Connects the cheat console to the running game. Connection, token, referrer and environment
 * calls go to the director through `Required`, while version, host, restart and quit go to `Game`.
 * A few queries instead test their manager and fall back to 0 or false. Changing the connection or
 * the token does not restart the game here; `CheatRestart` is a separate call.
 */
#include "game/contexts/CheatConsoleContext.h"

#include <utility>

#include "assets/bundles/BundleManager.h"
#include "assets/localization/LocalizationManager.h"
#include "challenges/challenge/ChallengesImpl.h"
#include "core/client/ServerClient.h"
#include "core/config/PeerInfo.h"
#include "core/diagnostics/LogStats.h"
#include "core/features/IChallenges.h"
#include "core/speedup/GameSpeedupController.h"
#include "game/Game.h"
#include "game/GameDirector.h"
#include "game/Required.h"
#include "hud/navigation/NavigationManager.h"
#include "locations/model/LocationManager.h"
#include "popups/factory/PopUpFactory.h"
#include "progression/tutorial/HintManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "widgets/users/UserInfoManager.h"
#include "services/ads/RewardedVideo.h"
#include "services/environment/MobileEnvironmentApi.h"
#include "services/screentime/ScreenTimeManager.h"
#include "services/settings/GameSettings.h"
#include "services/social/GoogleGamesManager.h"
#include "shop/cascade/CascadeOfferController.h"
#include "shop/catalog/ShopController.h"
#include "shop/offers/OfferController.h"
#include "slot/machine/BanditManager.h"
#include "widgets/effects/EffectSystem.h"

namespace Varko::Core {

Features::IChallenges* CheatConsoleContext::CheatChallengesOrNull() { return challenges.get(); }

std::string CheatConsoleContext::CheatVersion() { return Game::VersionWithSuffix(); }

// Gives 0 while there is no user info manager.
std::int64_t CheatConsoleContext::CheatMyId() { return userInfoManager ? userInfoManager->MyId() : 0; }

// Reads the id from the director's environment, a different source from `CheatMyId`, so the two
// can differ. It has no fallback value of its own.
std::int64_t CheatConsoleContext::CheatEnvironmentUserId() { return Required(director).Env().UserDesc.Id; }

// Judged by whether the director allows direct connections; without a director the answer is
// false.
bool CheatConsoleContext::CheatDeveloperBuild() { return director && director->DirectConnectionAllowed(); }

std::string CheatConsoleContext::CheatDeveloperHost() { return Game::Options().developerHost; }

void CheatConsoleContext::CheatSetConnection(const std::optional<Cheats::CheatConnection>& connection) {
    // An empty optional means "remove the override". The early return also keeps the code below
    // from dereferencing an empty optional.
    if (!connection) {
        Required(director).ClearCustomConnectionParams();
        return;
    }
    // Host, port and user are replaced together, so a caller changing one of them must supply the
    // other two as well.
    Required(director).SetCustomConnectionParams(
        ConnectionParams{connection->host, connection->port, connection->user});
}

void CheatConsoleContext::CheatSetTokenOverride(std::string token) {
    // The token is taken by value and moved on, so it must not be read after this call.
    Required(director).SetTokenOverride(std::move(token));
}

void CheatConsoleContext::CheatSetReferrerId(const std::string& id) { Required(director).SetReferrerId(id); }

void CheatConsoleContext::CheatSetVersionSuffix(const std::string& suffix) { Game::SetVersionSuffix(suffix); }

// Passes the `Cheat` reason, which sets this restart apart from those with other reasons.
void CheatConsoleContext::CheatRestart() { Game::Restart(GameRestartReason::Cheat); }

void CheatConsoleContext::CheatQuit() { Game::Quit(); }

Features::IScreenNavigation* CheatConsoleContext::CheatNavigationOrNull() { return navigationManager.get(); }

}  // namespace Varko::Core
