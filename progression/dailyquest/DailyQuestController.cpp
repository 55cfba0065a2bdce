/*
 * Keeps pointers to the quest item and its task items as the client reports them created, updated
 * and removed, and answers queries from those pointers. Accepted changes raise EvUpdated, so that
 * listeners can pull new states with GetTaskStates. A claim runs through several calls:
 * CollectTaskReward sends it and records the index, the quest item later shows the reward as
 * granted, SetFreshlyCompleteTaskFlag moves the cycle on, and the next GetTaskStates reports that
 * step and ends it.
 */
#include "progression/dailyquest/DailyQuestController.h"

#include <algorithm>
#include <string>

#include "core/client/ServerClient.h"
#include "core/timers/AspectTime.h"
#include "core/timers/GameTimer.h"
#include "core/timers/Timers.h"
#include "engine/Log.h"
#include "progression/dailyquest/DailyQuestPopupFactory.h"
#include "server/items/Item.h"
#include "server/items/NullItem.h"

namespace Varko::DailyQuest {

using BrisenKovald::Server::ItemOrBonus;

namespace {

const char* Bool(bool value) { return value ? "True" : "False"; }

}  // namespace

// The factory is built before the task list, the quest pointer and the claim fields, which are
// declared after it. Its constructor may therefore keep the reference to this controller but must
// not query it.
DailyQuestController::DailyQuestController(Client::ServerClient& client, Core::Timers& timers,
                                           Framework::Bundles::IAssetProvider& bundles, Core::ActionQueue& actionQueue)
    : timeContext(client.TimeContext()),
      timers(timers),
      client(client),
      popupFactory(std::make_unique<DailyQuestPopupFactory>(*this, bundles, actionQueue)) {
    client.RegisterActor<DailyQuestAspect>(this);
    // The base class covers one aspect type, the quest, through its virtual handlers. Task items
    // are therefore routed by lambdas, which capture this and so need the controller alive
    // whenever they run.
    client.RegisterActor<DailyQuestTaskAspect>([this](Client::ActorBuilder<DailyQuestTaskAspect>& builder) {
        builder.OnCreate([this](DailyQuestTaskAspect* task) { OnCreateDailyQuestTask(task); })
            .OnUpdate([this](DailyQuestTaskAspect* task) { OnUpdateDailyQuestTask(task); })
            .OnRemove([this](DailyQuestTaskAspect* task) { OnRemoveDailyQuestTask(task); });
    });
    // Completion is read from the items: the quest's notifications are handled by no kind.
    client.RegisterNotificationHandler([](BrisenKovald::Enums::NotificationType, const Client::ServerClient::ItemNotify&) {});
}

// Defined here, where the factory's type is complete: the header only forward-declares it, and the
// unique_ptr needs the full type to delete it.
DailyQuestController::~DailyQuestController() = default;

void DailyQuestController::Reset() {
    EvUpdated.Clear();
    // A restart resets before the disconnect's item removals arrive: those of these tasks are expected.
    droppedTasks.insert(droppedTasks.end(), tasks.begin(), tasks.end());
    // Must follow the copy above, or the later removals would be logged as unknown tasks. The
    // quest pointer is left alone; OnRemove clears it.
    tasks.clear();
    popupFactory->Reset();
}

std::int32_t DailyQuestController::CurrentTask() const { return aspect != nullptr ? aspect->CurrentTask() : 0; }
std::int32_t DailyQuestController::TotalTask() const { return aspect != nullptr ? aspect->TasksNum() : 0; }
bool DailyQuestController::Completed() const { return aspect != nullptr && aspect->IsCompleted(); }
bool DailyQuestController::IsNew() const { return aspect != nullptr && aspect->IsNew(); }
bool DailyQuestController::IsProgress() const { return aspect != nullptr && aspect->IsProgress(); }
bool DailyQuestController::Active() const { return aspect != nullptr && !aspect->IsCooldown(); }

std::vector<ItemOrBonus> DailyQuestController::Rewards() const {
    return aspect != nullptr ? aspect->Rewards() : std::vector<ItemOrBonus>();
}

const std::vector<ItemOrBonus>& DailyQuestController::GetTaskRewards(std::int32_t taskIndex) const {
    return aspect != nullptr ? aspect->GetTaskRewards(taskIndex) : ItemOrBonus::EMPTY_LIST();
}

// Builds the state from both items: progress from the task, target, lock, grant and rewards from
// the quest. Completed and granted together make a task collected, and only a collected task can
// be fresh. Say task 2 was claimed and its grant has arrived: the first of the two fresh values is
// true until SetFreshlyCompleteTaskFlag is called, then the second is true instead, never both.
DailyQuestTaskStatePtr DailyQuestController::GetTaskState(const DailyQuestTaskAspect* task) const {
    if (task == nullptr || aspect == nullptr) return nullptr;
    const std::int32_t index = task->Index();
    const bool completed = task->IsCompleted();
    const bool collected = completed && aspect->IsRewardGranted(index);
    const bool fresh = collected && freshlyCollectedTaskIndex == index;
    return std::make_shared<DailyQuestTaskState>(index, task->ActionsPerformed(), task->TotalActions(), aspect->TaskTarget(index),
                                                 aspect->CurrentTask() < index, collected, completed,
                                                 fresh && !freshlyCollectedTaskFlag, fresh && freshlyCollectedTaskFlag,
                                                 task->Style().value_or(std::string()), aspect->GetTaskRewards(index));
}

// Stands in for a task that has no item: progress is 0, it is neither completed nor collected, and
// its total comes from the quest item. The style is taken from the null item of the task's type
// and stays empty when there is none.
DailyQuestTaskStatePtr DailyQuestController::GetTaskStateByIndex(std::int32_t index) const {
    if (aspect == nullptr) return nullptr;
    std::string style;
    if (const auto nullItem = client.GetNullItemOrNull(aspect->TaskType(index))) {
        style = nullItem->DescResourceOrNull("style").value_or(std::string());
    }
    return std::make_shared<DailyQuestTaskState>(index, 0, aspect->TaskActionsNum(index), aspect->TaskTarget(index),
                                                 aspect->CurrentTask() < index, false, false, false, false, std::move(style),
                                                 aspect->GetTaskRewards(index));
}

std::vector<DailyQuestTaskStatePtr> DailyQuestController::GetTaskStates() {
    std::vector<DailyQuestTaskStatePtr> states;
    if (aspect != nullptr) {
        // The same cap as in DailyQuestAspect::OnUpdate, so no index asked for here lies beyond
        // the reward caches. A count of 5000 gives 1024 states.
        const std::int32_t count = std::min(aspect->TasksNum(), DailyQuestAspect::kMaxTasks);
        for (std::int32_t i = 0; i < count; ++i) {
            // While a departing and a new task of one index are both held, the older one counts.
            const auto found = std::find_if(tasks.begin(), tasks.end(), [i](const DailyQuestTaskAspect* task) { return task->Index() == i; });
            // Never null at this point: both functions return null only without a quest item or a
            // task, and both are present here. The log line below relies on it.
            DailyQuestTaskStatePtr state = found != tasks.end() ? GetTaskState(*found) : GetTaskStateByIndex(i);
            Engine::Log::InfoF("[DailyQuestController][GetTasks] Index: {0} Locked: {1} HasReward: {2} Completed: {3} Style: {4} Target: {5}",
                               state->index, Bool(state->locked), Bool(!state->collected), Bool(state->completed), state->style,
                               state->target);
            states.push_back(std::move(state));
        }
    }
    // Cleared only after the states are built, so exactly one call reports the second step of the
    // claim. A caller that drops the result loses it. While the flag is unset, the recorded index
    // survives any number of calls.
    if (freshlyCollectedTaskFlag) {
        freshlyCollectedTaskFlag = false;
        freshlyCollectedTaskIndex = kNoTask;
    }
    return states;
}

// Only held task items count; a granted bit whose task has no item adds nothing.
std::int32_t DailyQuestController::GetCollectedTasks() const {
    if (aspect == nullptr) return 0;
    return static_cast<std::int32_t>(std::count_if(tasks.begin(), tasks.end(), [this](const DailyQuestTaskAspect* task) {
        return task->IsCompleted() && aspect->IsRewardGranted(task->Index());
    }));
}

// Without a quest item both sides are 0 and the answer is true, so callers that need a quest must
// also check Active.
bool DailyQuestController::IsAllTaskCollected() const { return TotalTask() == GetCollectedTasks(); }

bool DailyQuestController::IsAllTaskCompleted() const {
    // True for an empty list as well, and blind to task indexes that have no item.
    return std::all_of(tasks.begin(), tasks.end(), [](const DailyQuestTaskAspect* task) { return task->IsCompleted(); });
}

void DailyQuestController::MarkRead() {
    if (aspect != nullptr) aspect->MarkRead();
}

void DailyQuestController::TakeFinalReward() {
    if (aspect != nullptr) aspect->CollectFinalReward();
}

void DailyQuestController::CollectTaskReward(std::int32_t taskIndex) {
    if (aspect != nullptr) aspect->CollectTaskReward(taskIndex);
    // Recorded before the server has answered. GetTaskState also asks for the granted bit, so the
    // index has no effect on a state until the grant shows in the quest item.
    freshlyCollectedTaskIndex = taskIndex;
}

void DailyQuestController::OnCreate(DailyQuestAspect* created) {
    ActorBase::OnCreate(created);
    // The first item wins: a second one is logged and ignored, and its later updates and removal
    // fail the pointer comparison in the other handlers.
    if (aspect != nullptr) {
        Engine::Log::Error("[DailyQuestController][OnCreate] Aspect is not null");
        return;
    }
    aspect = created;
    Engine::Log::Info("[DailyQuestController][OnCreate] Create aspect");
    Engine::Log::InfoF("[DailyQuestController][OnCreate] CurrentTask {0}", aspect->CurrentTask());
    Engine::Log::InfoF("[DailyQuestController][OnCreate] IsNew {0}", Bool(aspect->IsNew()));
    Engine::Log::InfoF("[DailyQuestController][OnCreate] IsProgress {0}", Bool(aspect->IsProgress()));
    Engine::Log::InfoF("[DailyQuestController][OnCreate] IsCompleted {0}", Bool(aspect->IsCompleted()));
    Engine::Log::InfoF("[DailyQuestController][OnCreate] TasksNum {0}", aspect->TasksNum());
    EvUpdated.Invoke();
}

void DailyQuestController::OnUpdate(DailyQuestAspect* updated) {
    ActorBase::OnUpdate(updated);
    if (aspect == nullptr) {
        Engine::Log::Error("[DailyQuestController][OnUpdate] Aspect is null");
        return;
    }
    if (updated != aspect) {
        Engine::Log::ErrorF("[DailyQuestController][OnUpdate] Unknown aspect. Expected: {0}. Received: {1}", aspect->Item().Id(),
                            updated->Item().Id());
        return;
    }
    // A quest whose timer has not started keeps none.
    timers.Set(Core::TimerId::DailyQuest, Client::GameTimer(aspect->NextTime(), timeContext));
    EvUpdated.Invoke();
}

void DailyQuestController::OnRemove(DailyQuestAspect* removed) {
    if (aspect == nullptr) {
        Engine::Log::Error("[DailyQuestController][OnRemove] Aspect is null");
        return;
    }
    if (removed != aspect) {
        Engine::Log::ErrorF("[DailyQuestController][OnRemove] Unknown aspect. Expected: {0}. Received: {1}", aspect->Item().Id(),
                            removed->Item().Id());
        return;
    }
    // Cleared before the base handler and the event run, so listeners already see a controller
    // without a quest.
    aspect = nullptr;
    ActorBase::OnRemove(removed);
    EvUpdated.Invoke();
}

void DailyQuestController::OnCreateDailyQuestTask(DailyQuestTaskAspect* task) {
    const std::int32_t id = task->Item().Id();
    // Duplicates are told by item id, not by task index, so an old and a new task of the same
    // index can be held side by side.
    const bool known = std::any_of(tasks.begin(), tasks.end(), [id](const DailyQuestTaskAspect* held) { return held->Item().Id() == id; });
    if (known) {
        Engine::Log::ErrorF("[DailyQuestController][OnCreateDailyQuestTask] Task has been already added {0}", id);
    } else {
        // Marks the index so that a task arriving already completed is not announced by its first
        // update.
        newTaskIndexes.insert(task->Index());
        tasks.push_back(task);
    }
    EvUpdated.Invoke();
}

void DailyQuestController::OnUpdateDailyQuestTask(DailyQuestTaskAspect* task) {
    const std::int32_t index = task->Index();
    // The update that follows a task's creation never announces it.
    if (!newTaskIndexes.contains(index) && task->IsCompleted() && aspect != nullptr && !aspect->IsRewardGranted(index)) {
        if (DailyQuestTaskStatePtr state = GetTaskState(task)) popupFactory->RegisterNotification(std::move(state));
    }
    EvUpdated.Invoke();
    // Has to come after the check above, which would otherwise never see the mark.
    newTaskIndexes.erase(index);
}

void DailyQuestController::OnRemoveDailyQuestTask(DailyQuestTaskAspect* task) {
    const auto found = std::find(tasks.begin(), tasks.end(), task);
    if (found != tasks.end()) {
        tasks.erase(found);
    } else if (std::erase(droppedTasks, task) == 0) {
        Engine::Log::ErrorF("[DailyQuestController][OnRemoveDailyQuestTask] Unknown task: {0}", task->Item().Id());
    }
    EvUpdated.Invoke();
}

}  // namespace Varko::DailyQuest
