#pragma once

#include <memory>

#include "engine/Event.h"
#include "progression/achievements/view/AchievementDescriptions.h"

namespace Varko::Achievements {

class AchievementAspect;
class AchievementRewardAspect;

/// One row of the achievements screen: the achievement, its lowest-level waiting reward (or
/// none) and its description.
class AchievementWidgetModel final {
public:
    AchievementWidgetModel(AchievementAspect* aspect, AchievementRewardAspect* reward, AchievementDescription desc)
        : reward(reward), Aspect(aspect), Desc(std::move(desc)) {}

    [[nodiscard]] AchievementRewardAspect* Reward() const { return reward; }
    /// Raises `rewardChanged` unless `disableUpdate`.
    void SetReward(AchievementRewardAspect* value, bool disableUpdate) {
        reward = value;
        if (!disableUpdate) rewardChanged.Invoke();
    }
    void ForceUpdate() { rewardChanged.Invoke(); }

private:
    AchievementRewardAspect* reward;

public:
    /// Null once the achievement item is gone.
    AchievementAspect* Aspect;
    const AchievementDescription Desc;
    Engine::Event<> rewardChanged;
};

using AchievementWidgetModelPtr = std::shared_ptr<AchievementWidgetModel>;

}  // namespace Varko::Achievements
