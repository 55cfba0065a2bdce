#pragma once
// What the scene components behind `Leaderboard::ILeaderboardViewContext` reach of the game context.

#include <memory>

#include "challenges/leaderboard/ILeaderboardViewContext.h"

namespace Varko::Services {
class LogonHandler;
}
namespace Varko::Profiles {
class ProfileManager;
}
namespace Varko::Leaderboard {
class LeaderboardController;
}
namespace Varko::Core {

/// `Leaderboard::ILeaderboardViewContext` over the managers `GameContext` owns. It reaches `LogonHandler`,
/// `ProfileManager`, `LeaderboardController`. Each getter answers null while its manager does not exist. Made and
/// registered once by the game context; main thread only.
class LeaderboardContext final : public Leaderboard::ILeaderboardViewContext {
public:
    LeaderboardContext(const std::unique_ptr<Services::LogonHandler>& logonHandler,
                       const std::unique_ptr<Profiles::ProfileManager>& profileManager,
                       const std::unique_ptr<Leaderboard::LeaderboardController>& leaderboard)
        : logonHandler(logonHandler), profileManager(profileManager), leaderboard(leaderboard) {}

    [[nodiscard]] Leaderboard::LeaderboardController* LeaderboardOrNull() override { return leaderboard.get(); }
    [[nodiscard]] bool IsFacebookLoggedIn() override;
    void LoginToFacebook() override;

private:
    const std::unique_ptr<Services::LogonHandler>& logonHandler;
    const std::unique_ptr<Profiles::ProfileManager>& profileManager;
    const std::unique_ptr<Leaderboard::LeaderboardController>& leaderboard;
};

}  // namespace Varko::Core
