#pragma once
// The game's achievements mirrored onto Play Games achievements of five steps each.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "server/protocol/Enums.h"

namespace Varko::GoogleGames {

/// Updates asked for before the platform's list arrived wait in a queue (a queued value is only
/// replaced by a larger one) and run once it has. Main thread only.
class GoogleGameAchievements final {
public:
    static constexpr std::int32_t AchievementMaxSteps = 5;

    explicit GoogleGameAchievements(std::map<BrisenKovald::Enums::AchievementId, std::string> achievementMap);

    /// Asks the platform for its list (once per run; the map starts empty).
    void LoadAchievementList();
    void TryUpdateAchievement(BrisenKovald::Enums::AchievementId id, std::int32_t steps);
    void Reset();

    [[nodiscard]] bool IsInit() const { return isInit; }
    /// Percent completed to steps: x 5 / 100, halves to the even neighbour.
    [[nodiscard]] static std::int32_t StepsOfPercent(double percentCompleted);

private:
    void UpdateAchievement(BrisenKovald::Enums::AchievementId id, std::int32_t steps);

    std::map<BrisenKovald::Enums::AchievementId, std::string> achievementMap;
    std::map<std::string, std::int32_t> achievementCompletedStepsMap;
    std::map<BrisenKovald::Enums::AchievementId, std::int32_t> achievementUpdateQueryMap;
    /// Ids in the order they were first queued, so the queue runs in that order.
    std::vector<BrisenKovald::Enums::AchievementId> m_queueOrder;
    bool isInit = false;
    /// Bumped by `Reset`, so a list that arrives after a restart is dropped.
    std::uint64_t m_generation = 0;
};

}  // namespace Varko::GoogleGames
