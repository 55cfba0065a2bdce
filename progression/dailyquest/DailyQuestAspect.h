#pragma once
// The daily quest item: the tasks' targets and rewards, the final reward, flags and the timer.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"
#include "progression/dailyquest/DailyQuestRewardCache.h"

namespace Varko::Client {
class AspectGameTime;
}

namespace Varko::DailyQuest {

/// One quest item. Reward lists are decoded once per update, on their first read; every other
/// member reads the item's named values (missing ones as 0 or false).
class DailyQuestAspect final : public Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(DailyQuestAspect, dailyQuest)

public:
    DailyQuestAspect() : rewardCache("reward") {}

    /// The most tasks a quest is read with: a larger "tasksNum" is outside input that must not
    /// decide how much the client allocates.
    static constexpr std::int32_t kMaxTasks = 1024;

    [[nodiscard]] std::int32_t CurrentTask() const;
    [[nodiscard]] std::int32_t TasksNum() const;
    [[nodiscard]] bool IsNew() const;
    [[nodiscard]] bool IsProgress() const;
    [[nodiscard]] bool IsCompleted() const;
    /// No quest is running.
    [[nodiscard]] bool IsCooldown() const;
    /// The final (chest) reward.
    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>& Rewards();
    [[nodiscard]] std::int32_t TaskActionsNum(std::int32_t taskIndex) const;
    [[nodiscard]] std::int32_t TaskType(std::int32_t taskIndex) const;
    [[nodiscard]] std::int32_t TaskTarget(std::int32_t taskIndex) const;
    /// The task's rewards; an empty list for an index without a cache.
    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>& GetTaskRewards(std::int32_t taskIndex);
    /// The quest's end and duration on the game clock.
    [[nodiscard]] std::shared_ptr<Client::AspectGameTime> NextTime() const;
    /// Bit (index mod 64) of "isRewardGranted".
    [[nodiscard]] bool IsRewardGranted(std::int32_t taskIndex) const;

    void MarkRead();
    void CollectTaskReward(std::int32_t taskIndex);
    void CollectFinalReward();

    void OnUpdate() override;

private:
    std::map<std::int32_t, DailyQuestRewardCache> taskRewards;
    DailyQuestRewardCache rewardCache;
};

}  // namespace Varko::DailyQuest
