/*
 * Serves the leaderboard's Facebook login check and login request, using the logon handler and
 * profile manager where they exist.
 */
#include "game/contexts/LeaderboardContext.h"

#include "challenges/leaderboard/LeaderboardController.h"
#include "progression/profiles/ProfileManager.h"
#include "services/logon/LogonHandler.h"

namespace Varko::Core {

bool LeaderboardContext::IsFacebookLoggedIn() { return logonHandler != nullptr && logonHandler->IsFacebookLoggedIn(); }

void LeaderboardContext::LoginToFacebook() {
    // The cast discards the call's result, so the caller is told neither completion nor failure.
    if (profileManager != nullptr) (void)profileManager->SocialLoginAsync(Services::LogonMode::Facebook);
}

}  // namespace Varko::Core
