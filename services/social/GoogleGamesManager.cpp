/*
 * Puts sign-in and the achievement mirror behind one object and lets achievement calls through
 * only while the platform reports a signed-in player. Activate sets up the platform and so belongs
 * before the other platform calls.
 */
#include "services/social/GoogleGamesManager.h"

#include "engine/Log.h"
#include "platform/social/PlayGamesPlatform.h"

namespace Varko::GoogleGames {

GoogleGamesManager::GoogleGamesManager(Services::ExternalStorage& externalStorage, GoogleGamesSettings settings)
    : googleGamesLogin(externalStorage, std::move(settings.clientId)),
      googleGameAchievements(std::move(settings.achievementIds)) {}

void GoogleGamesManager::Activate() {
    Engine::Log::Info("[GoogleGamesManager] [Activate]");
    auto& platform = Platform::PlayGamesPlatform::Instance();
    platform.InitializeInstance(Platform::PlayGamesClientConfiguration{true, false});
    platform.SetDebugLogEnabled(false);
    platform.Activate();
}

bool GoogleGamesManager::IsLoggedIn() const { return Platform::PlayGamesPlatform::Instance().IsAuthenticated(); }

void GoogleGamesManager::TryLoadAchievementList() {
    Engine::Log::Info("[GoogleGamesManager] [TryLoadAchievementList]");
    if (IsLoggedIn()) googleGameAchievements.LoadAchievementList();
}

void GoogleGamesManager::TryUpdateAchievement(BrisenKovald::Enums::AchievementId id, std::int32_t completedSteps) {
    Engine::Log::Info("[GoogleGamesManager] [TryUpdateAchievement]");
    // An update made while signed out is dropped, not queued, because the waiting queue lies
    // behind this check.
    if (IsLoggedIn()) googleGameAchievements.TryUpdateAchievement(id, completedSteps);
}

void GoogleGamesManager::Reset() {
    Engine::Log::Info("[GoogleGamesManager] [Reset]");
    // Clears the achievement state only; the player stays signed in and the stored sign-in flags
    // keep their values.
    googleGameAchievements.Reset();
}

}  // namespace Varko::GoogleGames
