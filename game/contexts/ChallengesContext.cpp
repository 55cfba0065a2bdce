/*
 * Defines the two challenge-view methods that do more than return a pointer: the lookup of the
 * tournament leagues description and back navigation.
 */
#include "game/contexts/ChallengesContext.h"

#include "assets/bundles/AssetNotFoundException.h"
#include "assets/config/ConfigManager.h"
#include "challenges/competition/CompetitionManager.h"
#include "challenges/minitournament/MiniTournamentController.h"
#include "challenges/tournament/TournamentController.h"
#include "challenges/tournament/TournamentLeaguesDesc.h"
#include "core/features/IBonusHolder.h"
#include "core/features/IPersonalEvents.h"
#include "core/features/IPromoController.h"
#include "core/features/IShop.h"
#include "hud/navigation/NavigationManager.h"
#include "popups/factory/PopUpFactory.h"
#include "widgets/users/UserInfoManager.h"
#include "services/ads/Interstitials.h"
#include "services/screentime/ScreenTimeManager.h"

namespace Varko::Core {

std::shared_ptr<const Tournament::TournamentLeaguesDesc> ChallengesContext::TournamentLeaguesOrNull() {
    // Tested before the `try` block, because calling through an empty pointer would not raise an
    // exception that the handler could catch.
    if (configManager == nullptr) return nullptr;
    try {
        return configManager->GetTournamentLeaguesDesc<Tournament::TournamentLeaguesDesc>();
    } catch (const Framework::Bundles::AssetNotFoundException&) {
        return nullptr;
    }
}

void ChallengesContext::NavigateBack() {
    // The cast drops the result, so callers cannot tell whether navigation took place.
    if (navigationManager != nullptr) (void)navigationManager->NavigateBack();
}

}  // namespace Varko::Core
