/*
 * Reports the game's achievement progress to Play Games as step increments. The platform's own
 * progress has to arrive through LoadAchievementList first; until then TryUpdateAchievement
 * queues, and the arriving list replays the queue through UpdateAchievement. That method sends
 * only the steps above those on record. Callbacks carry the generation they were started in, which
 * lets them ignore answers from before a Reset.
 */
#include "services/social/GoogleGameAchievements.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "platform/social/PlayGamesPlatform.h"

namespace Varko::GoogleGames {

using BrisenKovald::Enums::AchievementId;

GoogleGameAchievements::GoogleGameAchievements(std::map<AchievementId, std::string> map)
    : achievementMap(std::move(map)) {
    // Inviting friends has no platform achievement, whatever the settings say.
    achievementMap.erase(AchievementId::InviteFriends);
    // With empty ids removed, absence from the map is the single sign of an achievement that has
    // no platform counterpart.
    std::erase_if(achievementMap, [](const auto& entry) { return entry.second.empty(); });
}

std::int32_t GoogleGameAchievements::StepsOfPercent(double percent) {
    if (!std::isfinite(percent)) return 0;
    // nearbyint rounds halves to even under the default rounding mode.
    const double steps = std::nearbyint(percent * AchievementMaxSteps / 100.0);
    // Clamped before the cast, because converting a double outside the integer's range is
    // undefined. As examples, 50 percent is 2.5 and gives 2, while 70 percent is 3.5 and gives 4.
    return static_cast<std::int32_t>(std::clamp(steps, -1e6, 1e6));
}

void GoogleGameAchievements::LoadAchievementList() {
    Engine::Log::Info("[GoogleGameAchievements] [LoadAchievementList]");
    const std::uint64_t generation = m_generation;
    Platform::PlayGamesPlatform::Instance().LoadAchievements(
        [this, generation](const std::vector<Platform::PlayGamesAchievement>& list) {
            // Drops a list requested before a Reset, and also a second list of the same run, whose
            // counts could overwrite progress recorded since the first.
            if (generation != m_generation || isInit) return;
            for (const auto& achievement : list) {
                const std::int32_t steps = StepsOfPercent(achievement.percentCompleted);
                achievementCompletedStepsMap[achievement.id] = steps;
                Engine::Log::InfoF("LoadAchievementList:{0}:{1}", achievement.id, steps);
            }
            isInit = true;
            // The queue is moved into locals and the members are cleared before the replay, since
            // a moved-from container has no guaranteed content until it is cleared.
            const auto order = std::move(m_queueOrder);
            auto queued = std::move(achievementUpdateQueryMap);
            m_queueOrder.clear();
            achievementUpdateQueryMap.clear();
            for (const AchievementId id : order) UpdateAchievement(id, queued[id]);
        });
}

void GoogleGameAchievements::TryUpdateAchievement(AchievementId id, std::int32_t steps) {
    Engine::Log::InfoF("[GoogleGameAchievements] [TryUpdateAchievement]{0}:{1}", BrisenKovald::Enums::ToString(id), steps);
    if (isInit) {
        UpdateAchievement(id, steps);
        return;
    }
    // An existing entry is left alone by try_emplace: queuing 2, then 4, then 3 keeps the value 4
    // and a single place in the order.
    const auto [it, added] = achievementUpdateQueryMap.try_emplace(id, steps);
    if (added) {
        m_queueOrder.push_back(id);
    } else if (steps > it->second) {
        it->second = steps;
    }
}

void GoogleGameAchievements::UpdateAchievement(AchievementId id, std::int32_t steps) {
    Engine::Log::InfoF("[GoogleGameAchievements] [UpdateAchievement]{0}:{1}", BrisenKovald::Enums::ToString(id), steps);
    const auto mapped = achievementMap.find(id);
    if (mapped == achievementMap.end()) return;
    const std::string& platformId = mapped->second;
    const auto completed = achievementCompletedStepsMap.find(platformId);
    // An id missing from the platform's list has no known starting count, so it is skipped and not
    // counted from zero.
    if (completed == achievementCompletedStepsMap.end()) return;
    Engine::Log::InfoF("current progress:{0}-{1}-{2}", platformId, completed->second, steps);
    if (completed->second >= steps) return;
    const std::uint64_t generation = m_generation;
    // The platform adds steps and does not set them: with 2 on record and 5 asked for, 3 are sent.
    Platform::PlayGamesPlatform::Instance().IncrementAchievement(
        platformId, steps - completed->second, [this, generation, platformId, steps](bool success) {
            if (generation != m_generation) return;
            // Recorded either way: a failed increment is not retried before the next update.
            achievementCompletedStepsMap[platformId] = steps;
            Engine::Log::InfoF("[GoogleGameAchievements] [UpdateAchievement] {0}: {1}", platformId,
                               success ? "done" : "failed");
        });
}

void GoogleGameAchievements::Reset() {
    ++m_generation;
    achievementCompletedStepsMap.clear();
    achievementUpdateQueryMap.clear();
    m_queueOrder.clear();
    isInit = false;
}

}  // namespace Varko::GoogleGames
