#pragma once
// The switch between a board's global top and the player's friends.

#include "challenges/leaderboard/view/AnimatedToggle.h"

namespace Varko::Leaderboard {

class LeaderboardScreen;

/// Switched on, it selects its mode (`topFriends`) on the screen.
class LeaderboardModeToggle final : public AnimatedToggle {
public:
    ENGINE_CLONEABLE(LeaderboardModeToggle)

    LeaderboardModeToggle() = default;
    LeaderboardModeToggle(const LeaderboardModeToggle& other) : AnimatedToggle(other), screen(other.screen), topFriends(other.topFriends) {}
    void OnCloned(const Engine::CloneMap& map) override;

    void SetOn(bool value) override;

    Engine::Ref<LeaderboardScreen> screen;
    /// The mode this toggle selects: the friends' list when true.
    bool topFriends = false;
};

}  // namespace Varko::Leaderboard
