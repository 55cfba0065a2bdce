#pragma once
// What the navigation buttons and the console ask of the navigation: the screens they go to.

#include <vector>

#include "core/features/LeaderboardId.h"
#include "engine/routines/Routine.h"

namespace Varko::Features {

/// The screen navigation as the navigation buttons of every feature (and the console) see it.
/// The navigation manager implements it. Each request answers the started transition's handle,
/// or an empty one when it was rejected. Main thread only.
class IScreenNavigation {
public:
    virtual ~IScreenNavigation() = default;

    /// Replaces every content by a fresh global map.
    virtual Engine::RoutineHandle NavigateHome() = 0;
    /// Leaves the top content.
    virtual Engine::RoutineHandle NavigateBack() = 0;
    virtual Engine::RoutineHandle NavigateToBandit() = 0;
    /// A new attack is pushed; otherwise it replaces the top content (the previous attack).
    virtual Engine::RoutineHandle NavigateToAttack(bool newAttack) = 0;
    virtual Engine::RoutineHandle NavigateToAchievements() = 0;
    virtual Engine::RoutineHandle NavigateToPyramid() = 0;
    virtual Engine::RoutineHandle NavigateToShuffle() = 0;
    virtual Engine::RoutineHandle NavigateToLeaderboard(std::vector<LeaderboardId> leaderboardIds) = 0;
    virtual Engine::RoutineHandle NavigateToTournament() = 0;
    virtual Engine::RoutineHandle NavigateToCompetitionTop() = 0;

protected:
    IScreenNavigation() = default;
    IScreenNavigation(const IScreenNavigation&) = delete;
    IScreenNavigation& operator=(const IScreenNavigation&) = delete;
};

}  // namespace Varko::Features
