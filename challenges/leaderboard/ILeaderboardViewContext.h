#pragma once
// What the leaderboard screen and its buttons reach of the game context.

namespace Varko::Leaderboard {

class LeaderboardController;

/// An adapter of the game context implements it and is registered under it in
/// `Framework::Contexts`; the components find it there with `Contexts::Find`.
class ILeaderboardViewContext {
public:
    virtual ~ILeaderboardViewContext() = default;
    /// Null while the leaderboards do not exist.
    [[nodiscard]] virtual LeaderboardController* LeaderboardOrNull() = 0;
    [[nodiscard]] virtual bool IsFacebookLoggedIn() = 0;
    /// Starts the Facebook log-in (the profiles' social log-in); its outcome is the log-in's.
    virtual void LoginToFacebook() = 0;
};

/// The installed context, or null.
[[nodiscard]] ILeaderboardViewContext* InstalledLeaderboardContextOrNull();
/// The installed context's leaderboards, or null.
[[nodiscard]] LeaderboardController* InstalledLeaderboardOrNull();

}  // namespace Varko::Leaderboard
