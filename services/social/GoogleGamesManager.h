#pragma once
// Play Games services of the game: sign-in for the log-on and the platform achievements.

#include <cstdint>

#include "services/social/GoogleGameAchievements.h"
#include "services/social/GoogleGamesLogin.h"
#include "services/social/GoogleGamesSettings.h"

namespace Varko::Services {
class ExternalStorage;
}

namespace Varko::GoogleGames {

using Login = GoogleGamesLogin;

/// Owned by the game context. Main thread only.
class GoogleGamesManager final {
public:
    explicit GoogleGamesManager(Services::ExternalStorage& externalStorage, GoogleGamesSettings settings = {});

    [[nodiscard]] Login& GoogleGamesLogin() { return googleGamesLogin; }

    /// Configures the platform to hand out server auth codes (no forced refresh), initialises
    /// it with its debug log off and activates it. Logs "[GoogleGamesManager] [Activate]".
    void Activate();
    [[nodiscard]] bool IsLoginSupported() const { return true; }
    [[nodiscard]] bool IsLoggedIn() const;
    void TryLoadAchievementList();
    void TryUpdateAchievement(BrisenKovald::Enums::AchievementId id, std::int32_t completedSteps);
    void Reset();

    [[nodiscard]] GoogleGameAchievements& Achievements() { return googleGameAchievements; }

private:
    Login googleGamesLogin;
    GoogleGameAchievements googleGameAchievements;
};

}  // namespace Varko::GoogleGames
