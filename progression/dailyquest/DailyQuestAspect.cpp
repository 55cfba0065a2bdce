/*
 * Reads a quest's state from the named values of one server item and sends the player's actions
 * back through the same item. Plain values are looked up at each call, while reward lists go
 * through caches that OnUpdate invalidates or rebuilds. The per-task caches are made only in
 * OnUpdate, so until it has run GetTaskRewards answers with an empty list.
 */
#include "progression/dailyquest/DailyQuestAspect.h"

#include <algorithm>
#include <string>

#include "core/timers/AspectTime.h"
#include "server/items/Item.h"

namespace Varko::DailyQuest {

namespace {

// Index and suffix are joined without a separator: index 2 with "target" gives "task2target".
std::string TaskKey(std::int32_t taskIndex, const char* suffix) { return "task" + std::to_string(taskIndex) + suffix; }

}  // namespace

std::int32_t DailyQuestAspect::CurrentTask() const { return Item().GetNum("currentTask", 0); }
std::int32_t DailyQuestAspect::TasksNum() const { return Item().GetNum("tasksNum", 0); }
bool DailyQuestAspect::IsNew() const { return Item().Bit(); }
bool DailyQuestAspect::IsProgress() const { return Item().GetFlag("isProgress"); }
bool DailyQuestAspect::IsCompleted() const { return Item().GetFlag("isCompleted"); }
bool DailyQuestAspect::IsCooldown() const { return Item().DescBool("disabled"); }

const std::vector<BrisenKovald::Server::ItemOrBonus>& DailyQuestAspect::Rewards() { return rewardCache.Rewards(Item()); }

std::int32_t DailyQuestAspect::TaskActionsNum(std::int32_t taskIndex) const {
    return Item().GetNum(TaskKey(taskIndex, "actionsNum"), 0);
}
std::int32_t DailyQuestAspect::TaskType(std::int32_t taskIndex) const { return Item().GetNum(TaskKey(taskIndex, "type"), 0); }
std::int32_t DailyQuestAspect::TaskTarget(std::int32_t taskIndex) const {
    return Item().GetNum(TaskKey(taskIndex, "target"), 0);
}

const std::vector<BrisenKovald::Server::ItemOrBonus>& DailyQuestAspect::GetTaskRewards(std::int32_t taskIndex) {
    // Static, because the function returns a reference that must stay valid after the call.
    static const std::vector<BrisenKovald::Server::ItemOrBonus> none;
    const auto found = taskRewards.find(taskIndex);
    if (found == taskRewards.end()) return none;
    return found->second.Rewards(Item());
}

std::shared_ptr<Client::AspectGameTime> DailyQuestAspect::NextTime() const {
    return std::make_shared<Client::AspectGameTime>(Item().GetLong("timeTo", 0), Item().GetLong("duration", 0));
}

bool DailyQuestAspect::IsRewardGranted(std::int32_t taskIndex) const {
    // The bit of a negative index is taken modulo 64 as well, never a shift by a negative count.
    const auto bit = static_cast<std::uint32_t>(((taskIndex % 64) + 64) % 64);
    // Read as unsigned so that the shift brings in zeros even when bit 63 is set. Index 65 tests
    // bit 1, and index -1 tests bit 63.
    const auto granted = static_cast<std::uint64_t>(Item().GetLong("isRewardGranted", 0));
    return ((granted >> bit) & 1U) != 0;
}

void DailyQuestAspect::MarkRead() { ApplyAction(BrisenKovald::Enums::ActionChoice::MarkRead); }
void DailyQuestAspect::CollectTaskReward(std::int32_t taskIndex) {
    ApplyAction(BrisenKovald::Enums::ActionChoice::Select, taskIndex);
}
void DailyQuestAspect::CollectFinalReward() { ApplyAction(BrisenKovald::Enums::ActionChoice::Collect); }

void DailyQuestAspect::OnUpdate() {
    rewardCache.Invalidate();
    const std::int32_t tasksNum = std::min(TasksNum(), kMaxTasks);
    // A cache's key depends only on its index, so an unchanged count lets the caches stay and
    // merely decode again. A negative count never equals the size: the map is emptied and the loop
    // adds nothing.
    if (static_cast<std::int64_t>(taskRewards.size()) == tasksNum) {
        for (auto& [index, cache] : taskRewards) cache.Invalidate();
    } else {
        taskRewards.clear();
        for (std::int32_t i = 0; i < tasksNum; ++i) taskRewards.emplace(i, DailyQuestRewardCache(TaskKey(i, "reward")));
    }
    // Runs last, so that whatever the base update sets off no longer meets rewards decoded from
    // the previous item data.
    AspectBase::OnUpdate();
}

}  // namespace Varko::DailyQuest
