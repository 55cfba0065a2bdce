#pragma once
// The code-built leaderboard screen, the game configuration's "LeaderboardScreen".

#include <memory>

namespace Engine {
class GameObject;
}

namespace Varko::Leaderboard {

class LeaderboardTypes;

struct LeaderboardTemplates final {
    LeaderboardTemplates() = delete;

    static constexpr const char* CONFIG_FIELD = "LeaderboardScreen";

    /// The screen: description, board tabs, the global and friends' modes, the Facebook log-in,
    /// the list of rows with the own row pinned, and the back button.
    static void BuildScreen(Engine::GameObject& root);
    /// The styles of the three kinds of board the screen shows.
    [[nodiscard]] static std::shared_ptr<const LeaderboardTypes> Types();
};

}  // namespace Varko::Leaderboard
