#pragma once
// The model of the daily quest: the quest item, its task items and the claim cycle of a task.

#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <vector>

#include "core/client/ActorBase.h"
#include "engine/Event.h"
#include "progression/dailyquest/DailyQuestAspect.h"
#include "progression/dailyquest/DailyQuestTaskAspect.h"
#include "progression/dailyquest/DailyQuestTaskState.h"

namespace BrisenKovald::Server {
class ITimeContext;
}
namespace Varko::Client {
class ServerClient;
}
namespace Varko::Core {
class ActionQueue;
class Timers;
}
namespace Varko::Framework::Bundles {
class IAssetProvider;
}

namespace Varko::DailyQuest {

class DailyQuestPopupFactory;

/// Mirrors the one quest item and its task items, turns them into display states for the
/// windows, sends the player's three actions and keeps the quest's countdown (`TimerId`
/// "DailyQuest"). A task that completes after its first update, while its reward is not yet
/// granted, is announced through the factory's notification queue.
///
/// Made once by the game context (right after the daily bonus); registers the actors of both
/// aspect classes and one notification handler, which handles no kind (completion is read from
/// the items). Main thread only.
class DailyQuestController final : public Client::ActorBase<DailyQuestAspect> {
public:
    static constexpr std::int32_t kNoTask = std::numeric_limits<std::int32_t>::min();

    DailyQuestController(Client::ServerClient& client, Core::Timers& timers, Framework::Bundles::IAssetProvider& bundles,
                         Core::ActionQueue& actionQueue);
    ~DailyQuestController() override;
    DailyQuestController(const DailyQuestController&) = delete;
    DailyQuestController& operator=(const DailyQuestController&) = delete;

    /// On restart: drops the listeners of `EvUpdated`, the task list and the factory's queued
    /// and shown notifications (the restart clears the queue actions that would show them).
    void Reset();

    [[nodiscard]] DailyQuestPopupFactory& PopupFactory() { return *popupFactory; }
    [[nodiscard]] DailyQuestAspect* AspectOrNull() const { return aspect; }

    // Each false or 0 while no quest item is held.
    [[nodiscard]] std::int32_t CurrentTask() const;
    [[nodiscard]] std::int32_t TotalTask() const;
    [[nodiscard]] bool Completed() const;
    [[nodiscard]] bool IsNew() const;
    [[nodiscard]] bool IsProgress() const;
    /// A quest item is held and it is not in cooldown.
    [[nodiscard]] bool Active() const;

    /// The final reward (a copy; empty without a quest item).
    [[nodiscard]] std::vector<BrisenKovald::Server::ItemOrBonus> Rewards() const;
    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>& GetTaskRewards(std::int32_t taskIndex) const;

    /// One state per task index of the quest; clears a consumed claim cycle.
    [[nodiscard]] std::vector<DailyQuestTaskStatePtr> GetTaskStates();
    [[nodiscard]] DailyQuestTaskStatePtr GetTaskState(const DailyQuestTaskAspect* task) const;
    [[nodiscard]] DailyQuestTaskStatePtr GetTaskStateByIndex(std::int32_t index) const;

    [[nodiscard]] std::int32_t GetCollectedTasks() const;
    [[nodiscard]] bool IsAllTaskCollected() const;
    [[nodiscard]] bool IsAllTaskCompleted() const;

    void MarkRead();
    void TakeFinalReward();
    /// Sends the claim when a quest item is held and records the task in any case.
    void CollectTaskReward(std::int32_t taskIndex);
    /// The quest window closed the claim pop-up of the recorded task.
    void SetFreshlyCompleteTaskFlag() { freshlyCollectedTaskFlag = true; }

    [[nodiscard]] const std::vector<DailyQuestTaskAspect*>& Tasks() const { return tasks; }
    [[nodiscard]] std::int32_t FreshlyCollectedTaskIndex() const { return freshlyCollectedTaskIndex; }

    using ActorBase<DailyQuestAspect>::OnCreate;
    using ActorBase<DailyQuestAspect>::OnUpdate;
    using ActorBase<DailyQuestAspect>::OnRemove;
    void OnCreate(DailyQuestAspect* created) override;
    void OnUpdate(DailyQuestAspect* updated) override;
    void OnRemove(DailyQuestAspect* removed) override;

    /// After every change of the quest or its tasks.
    Engine::Event<> EvUpdated;

private:
    void OnCreateDailyQuestTask(DailyQuestTaskAspect* task);
    void OnUpdateDailyQuestTask(DailyQuestTaskAspect* task);
    void OnRemoveDailyQuestTask(DailyQuestTaskAspect* task);

    const BrisenKovald::Server::ITimeContext& timeContext;
    Core::Timers& timers;
    Client::ServerClient& client;
    std::unique_ptr<DailyQuestPopupFactory> popupFactory;
    std::vector<DailyQuestTaskAspect*> tasks;
    /// Tasks `Reset` let go whose items the restart's disconnect has not removed yet: compared
    /// only, never read (their aspects live until that removal).
    std::vector<const DailyQuestTaskAspect*> droppedTasks;
    std::set<std::int32_t> newTaskIndexes;
    DailyQuestAspect* aspect = nullptr;
    std::int32_t freshlyCollectedTaskIndex = kNoTask;
    bool freshlyCollectedTaskFlag = false;
};

}  // namespace Varko::DailyQuest
