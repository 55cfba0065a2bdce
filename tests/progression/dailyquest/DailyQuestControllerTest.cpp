/*
 * Drives the quest controller with batches of server items and checks what it derives from them:
 * task states, reward lists, sent actions and notices. Send delivers a batch in which Quest adds
 * the quest record and Task adds task records, and the controller then combines the two, with the
 * quest's mask deciding what is collected. Completed tasks pass through the pop-up factory, which
 * shows one notice at a time and queues the rest. Several tests depend on the order of batches,
 * because a task is announced only when it changes to completed after it is already known.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/counters/Counters.h"
#include "core/timers/TimerId.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "progression/dailyquest/view/DailyQuestNotificationPopup.h"
#include "progression/dailyquest/view/DailyQuestPopup.h"
#include "server/items/Item.h"
#include "server/items/ItemOrBonus.h"
#include "tests/progression/dailyquest/QuestTestItems.h"
#include "tests/support/assets/GroupShown.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ActionChoice;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Server::ItemOrBonus;
using Varko::Core::CounterID;
using Varko::DailyQuest::DailyQuestController;

class DailyQuestControllerTest : public QuestTest {
protected:
    // Subscribes before StartQuest so that updates raised during the start are counted too.
    DailyQuestControllerTest() {
        quest.EvUpdated.Subscribe([this] { ++updates; });
        StartQuest();
    }

    // Number of EvUpdated calls. Compare it with an earlier reading rather than with a fixed
    // number, since the start may already have raised it.
    int updates = 0;
};

TEST_F(DailyQuestControllerTest, WithoutAQuestItemEveryValueIsEmpty) {
    EXPECT_EQ(quest.CurrentTask(), 0);
    EXPECT_EQ(quest.TotalTask(), 0);
    EXPECT_FALSE(quest.Completed() || quest.IsNew() || quest.IsProgress() || quest.Active());
    EXPECT_TRUE(quest.Rewards().empty());
    // Compares addresses: without a quest the controller hands out the shared empty list itself,
    // not a fresh one.
    EXPECT_EQ(&quest.GetTaskRewards(0), &ItemOrBonus::EMPTY_LIST());
    EXPECT_TRUE(quest.GetTaskStates().empty());
    EXPECT_EQ(quest.GetCollectedTasks(), 0);
    // With no tasks there is none left uncollected or incomplete, so both questions are answered
    // with true. Callers that mean a finished quest have to ask Completed or Active as well.
    EXPECT_TRUE(quest.IsAllTaskCollected());
    EXPECT_TRUE(quest.IsAllTaskCompleted());

    quest.CollectTaskReward(2);
    EXPECT_EQ(quest.FreshlyCollectedTaskIndex(), 2) << "recorded even without an item";
    // Both calls need an item to address, so without one they end quietly and no action is sent.
    quest.MarkRead();
    quest.TakeFinalReward();
    EXPECT_TRUE(SentActions().empty());
}

TEST_F(DailyQuestControllerTest, AQuestWithoutTasksHasNoStatesAndCountsAsCollected) {
    // The quest item exists but announces zero tasks. Active depends on the item, while the
    // collected check is again true for an empty set.
    Send([](ItemList& list) { Quest(list, 0); });
    EXPECT_TRUE(quest.Active());
    EXPECT_TRUE(quest.GetTaskStates().empty());
    EXPECT_TRUE(quest.IsAllTaskCollected());
    EXPECT_TRUE(Logged("[DailyQuestController][OnCreate] TasksNum 0"));
}

TEST_F(DailyQuestControllerTest, RewardListsEndAtTheFirstMissingKey) {
    Send([](ItemList& list) {
        Quest(list);
        // Entry 0 is the quest record that the line above has just added; the extra keys must go
        // into that same record.
        auto& record = *list.mutable_changed(0);
        NamedInt(record, "reward2", Packed(ItemType::coins, 7));  // reward1 is missing
        NamedInt(record, "task1reward1", Packed(ItemType::energy, 1));
    });
    // Reading goes reward0, reward1, reward2 and stops at the first key without a value. reward1
    // is absent, so the 7 coins under reward2 are not reached and only the energy of reward0
    // remains.
    ASSERT_EQ(quest.Rewards().size(), 1U);
    EXPECT_EQ(quest.Rewards()[0].ItemType(), ItemType::energy);
    // Here the keys have no gap: task1reward0 comes with the quest and task1reward1 was added
    // above, which makes two.
    EXPECT_EQ(quest.GetTaskRewards(1).size(), 2U);
    EXPECT_EQ(quest.GetTaskRewards(7).size(), 0U) << "an index the quest does not have";
    EXPECT_TRUE(Logged("[DailyQuestRewardCache] reward1 value: 0"));
}

TEST_F(DailyQuestControllerTest, ARewardIsGrantedByItsIndexModulo64) {
    // Only bit 1 is set. Index 65 wraps to 65 mod 64 = 1 and counts as granted, while 64 wraps to
    // 0 and does not.
    Send([](ItemList& list) { Quest(list, 3, 0b10); });
    auto* aspect = quest.AspectOrNull();
    ASSERT_NE(aspect, nullptr);
    EXPECT_TRUE(aspect->IsRewardGranted(1));
    EXPECT_TRUE(aspect->IsRewardGranted(65));
    EXPECT_FALSE(aspect->IsRewardGranted(0));
    EXPECT_FALSE(aspect->IsRewardGranted(64));
}

TEST_F(DailyQuestControllerTest, AnnouncedTasksWithoutItemsAreBuiltFromTheQuest) {
    // The quest announces three tasks but items arrive only for index 0 and index 2. The state of
    // index 1 must therefore come from the quest's own task1 keys, with a progress of zero.
    Send([](ItemList& list) {
        Quest(list, 3, 0b1, 1);
        Task(list, 101, ItemType::dailyQuestTaskRollBandit, 0, 10, 10, true);
        Task(list, 103, ItemType::dailyQuestTaskUpgradeBuildings, 2, 4, 30, false);
    });
    const auto states = quest.GetTaskStates();
    ASSERT_EQ(states.size(), 3U);
    EXPECT_TRUE(states[0]->collected && states[0]->completed && !states[0]->locked);
    EXPECT_EQ(states[0]->style, "spin");
    const auto& missing = *states[1];
    EXPECT_EQ(missing.currentActionsCount, 0);
    EXPECT_EQ(missing.totalActionsCount, 20) << "task1actionsNum";
    EXPECT_EQ(missing.style, "attack") << "the style of the null item of task1type";
    EXPECT_FALSE(missing.locked || missing.collected || missing.completed);
    EXPECT_EQ(missing.rewards.size(), 1U);
    // The quest's current task is 1, so index 2 is locked although its item arrived and already
    // shows 4 of 30 actions.
    EXPECT_TRUE(states[2]->locked) << "beyond the current task";
    EXPECT_EQ(states[2]->currentActionsCount, 4);
    EXPECT_EQ(quest.GetCollectedTasks(), 1);
    EXPECT_FALSE(quest.IsAllTaskCollected());
    EXPECT_GT(timers.GetTimeRestMs(Varko::Core::TimerId::DailyQuest), 0) << "the quest's countdown";
}

TEST_F(DailyQuestControllerTest, ARepeatedIndexShowsTheTaskCreatedFirst) {
    // Items 101 and 102 both claim index 0. The first one created wins, so the state shows 3
    // actions and not 9, and indexes 1 and 2 are still built from the quest.
    Send([](ItemList& list) {
        Quest(list);
        Task(list, 101, ItemType::dailyQuestTaskRollBandit, 0, 3, 10, false);
        Task(list, 102, ItemType::dailyQuestTaskAttackEnemy, 0, 9, 10, false);
    });
    const auto states = quest.GetTaskStates();
    ASSERT_EQ(states.size(), 3U);
    EXPECT_EQ(states[0]->currentActionsCount, 3);
    EXPECT_EQ(states[0]->style, "spin");
}

TEST_F(DailyQuestControllerTest, InconsistentItemsAreLoggedAndIgnored) {
    // Record 200 is a second quest item while the first is still held. It is refused both when it
    // is created and when its update follows, and the controller keeps the item it had.
    Send([](ItemList& list) {
        Quest(list);
        Record(list, 200, ItemType::dailyQuest);
    });
    EXPECT_TRUE(Logged("[DailyQuestController][OnCreate] Aspect is not null"));
    EXPECT_TRUE(Logged("[DailyQuestController][OnUpdate] Unknown aspect. Expected: 100. Received: 200"));
    EXPECT_EQ(quest.AspectOrNull()->Item().Id(), kQuest);
    // Deleting the held item, unlike the stray one, does clear the aspect and with it Active.
    Send([](ItemList& list) { list.add_deleted(kQuest); });
    EXPECT_EQ(quest.AspectOrNull(), nullptr);
    EXPECT_FALSE(quest.Active());
}

TEST_F(DailyQuestControllerTest, TheClaimCycleShowsJustCollectedThenCollectingOnce) {
    Send([](ItemList& list) {
        Quest(list);
        Task(list, 101, ItemType::dailyQuestTaskRollBandit, 0, 10, 10, true);
    });
    // Sends Select with the task's index and remembers that index as freshly collected.
    // JustCollected needs both this memory and the granted bit, so it stays false until the
    // server's answer sets bit 0.
    quest.CollectTaskReward(0);
    EXPECT_EQ(SentActions(), (std::vector<SentAction>{{kQuest, static_cast<std::int32_t>(ActionChoice::Select), 0}}));
    EXPECT_FALSE(quest.GetTaskStates()[0]->JustCollected()) << "not granted yet";
    Send([](ItemList& list) { Quest(list, 3, 0b1); });
    EXPECT_TRUE(quest.GetTaskStates()[0]->JustCollected());
    EXPECT_TRUE(quest.GetTaskStates()[0]->JustCollected()) << "while the claim pop-up is open";
    // Moves the remembered task from just collected to collecting. The next GetTaskStates reports
    // that once and clears the index to kNoTask.
    quest.SetFreshlyCompleteTaskFlag();
    // Keep this result instead of asking twice: the read itself uses up the collecting mark, and a
    // second call returns false, as the check below shows.
    const auto states = quest.GetTaskStates();
    EXPECT_TRUE(states[0]->Collecting());
    EXPECT_FALSE(states[0]->JustCollected());
    EXPECT_FALSE(quest.GetTaskStates()[0]->Collecting()) << "exactly once";
    EXPECT_EQ(quest.FreshlyCollectedTaskIndex(), DailyQuestController::kNoTask);
}

TEST_F(DailyQuestControllerTest, OnlyATaskCompletedAfterItsFirstUpdateIsAnnounced) {
    // Task 101 is complete in the very batch that creates it, so nothing is announced. Task 102
    // starts at 0 of 20 and can be announced later.
    Send([](ItemList& list) {
        Quest(list);
        Task(list, 101, ItemType::dailyQuestTaskRollBandit, 0, 10, 10, true);
        Task(list, 102, ItemType::dailyQuestTaskAttackEnemy, 1, 0, 20, false);
    });
    EXPECT_EQ(quest.PopupFactory().QueuedNotifications(), 0U) << "complete at log-in: silent";
    EXPECT_EQ(quest.PopupFactory().NotificationOrNull(), nullptr);

    Send([](ItemList& list) { Task(list, 102, ItemType::dailyQuestTaskAttackEnemy, 1, 20, 20, true); });
    auto* notice = quest.PopupFactory().NotificationOrNull();
    ASSERT_NE(notice, nullptr) << "shown by the queue in the same frame";
    ASSERT_NE(notice->TaskState(), nullptr);
    EXPECT_EQ(notice->TaskState()->index, 1);
    EXPECT_EQ(context.counters.GetValue(CounterID::NumActiveNotifications), 1);
    // The notice of a completed task wears its completed look.
    Frame();
    EXPECT_TRUE(GroupShown(notice->GetGameObject().Find("Completed")));
    // Guards the notice's wiring: a message that something does not exist would mean that a name
    // used by the view is not there.
    for (const auto& entry : log.entries) EXPECT_EQ(entry.message.find("does not exist"), std::string::npos) << entry.message;
}

TEST_F(DailyQuestControllerTest, ANoticeWithoutACompletedTaskHidesTheCompletedLook) {
    Send([](ItemList& list) {
        Quest(list);
        Task(list, 102, ItemType::dailyQuestTaskAttackEnemy, 1, 0, 20, false);
    });
    // Opens the notice directly, bypassing the queue, for a task at 0 of 20. The controller would
    // not announce such a task by itself.
    auto* notice = quest.PopupFactory().ShowDailyNotificationPopup(quest.GetTaskStateByIndex(1));
    ASSERT_NE(notice, nullptr);
    Frame();
    EXPECT_FALSE(notice->animator.Get()->GetBool("Completed"));
    EXPECT_TRUE(GroupHidden(notice->GetGameObject().Find("Completed")));
}

TEST_F(DailyQuestControllerTest, NoTaskIsAnnouncedWhileTheQuestWindowIsOpen) {
    Send([](ItemList& list) {
        Quest(list);
        Task(list, 102, ItemType::dailyQuestTaskAttackEnemy, 1, 0, 20, false);
    });
    ASSERT_NE(quest.PopupFactory().ShowDailyQuestPopup(), nullptr);
    EXPECT_EQ(quest.PopupFactory().ShowDailyQuestPopup(), nullptr) << "one window at a time";
    // The completion is dropped, not postponed: the queue stays empty as well as the screen.
    Send([](ItemList& list) { Task(list, 102, ItemType::dailyQuestTaskAttackEnemy, 1, 20, 20, true); });
    EXPECT_EQ(quest.PopupFactory().QueuedNotifications(), 0U);
    EXPECT_EQ(quest.PopupFactory().NotificationOrNull(), nullptr);
}

TEST_F(DailyQuestControllerTest, TwoTasksOfOneBatchAreShownOneAfterTheOther) {
    Send([](ItemList& list) {
        Quest(list);
        Task(list, 101, ItemType::dailyQuestTaskRollBandit, 0, 0, 10, false);
        Task(list, 102, ItemType::dailyQuestTaskAttackEnemy, 1, 0, 20, false);
    });
    // Both tasks complete in one batch. The notice for index 0 goes on screen and the one for
    // index 1 stays in the queue.
    Send([](ItemList& list) {
        Task(list, 101, ItemType::dailyQuestTaskRollBandit, 0, 10, 10, true);
        Task(list, 102, ItemType::dailyQuestTaskAttackEnemy, 1, 20, 20, true);
    });
    auto& factory = quest.PopupFactory();
    ASSERT_NE(factory.NotificationOrNull(), nullptr);
    EXPECT_EQ(factory.NotificationOrNull()->TaskState()->index, 0);
    EXPECT_EQ(factory.QueuedNotifications(), 1U) << "the second waits for the first";

    Wait(4.0);  // shown, 3 s on screen, hidden
    ASSERT_NE(factory.NotificationOrNull(), nullptr);
    EXPECT_EQ(factory.NotificationOrNull()->TaskState()->index, 1);
    EXPECT_EQ(factory.QueuedNotifications(), 0U);
    Wait(4.0);
    EXPECT_EQ(factory.NotificationOrNull(), nullptr);
    EXPECT_EQ(context.counters.GetValue(CounterID::NumActiveNotifications), 0);
}

TEST_F(DailyQuestControllerTest, ANoticeGoesAtOnceWhenAMinigameStarts) {
    Send([](ItemList& list) {
        Quest(list);
        Task(list, 102, ItemType::dailyQuestTaskAttackEnemy, 1, 0, 20, false);
    });
    Send([](ItemList& list) { Task(list, 102, ItemType::dailyQuestTaskAttackEnemy, 1, 20, 20, true); });
    ASSERT_NE(quest.PopupFactory().NotificationOrNull(), nullptr);
    // The notice watches this counter. Half a second is far less than its usual 3 s on screen, so
    // its absence afterwards comes from the minigame and not from its own timer.
    context.counters.SetValue(CounterID::NumActiveMinigames, 1);
    Wait(0.5);  // the hide animation
    EXPECT_EQ(quest.PopupFactory().NotificationOrNull(), nullptr);
}

TEST_F(DailyQuestControllerTest, ClickingANoticeWithTheWindowOpenOpensNoSecondWindow) {
    Send([](ItemList& list) {
        Quest(list);
        Task(list, 102, ItemType::dailyQuestTaskAttackEnemy, 1, 0, 20, false);
    });
    // The notice must be on screen before the window opens, because with the window open the
    // completion would not be announced at all.
    Send([](ItemList& list) { Task(list, 102, ItemType::dailyQuestTaskAttackEnemy, 1, 20, 20, true); });
    auto& factory = quest.PopupFactory();
    auto* notice = factory.NotificationOrNull();
    ASSERT_NE(notice, nullptr);
    auto* window = factory.ShowDailyQuestPopup();
    ASSERT_NE(window, nullptr);
    notice->Click();
    Wait(0.5);
    EXPECT_EQ(factory.NotificationOrNull(), nullptr);
    // Same pointer as before: the click closed the notice and left the existing window in place.
    EXPECT_EQ(factory.DailyQuestPopupOrNull(), window);
}

TEST_F(DailyQuestControllerTest, ResetForgetsListenersTasksAndQueuedNotices) {
    Send([](ItemList& list) {
        Quest(list);
        Task(list, 101, ItemType::dailyQuestTaskRollBandit, 0, 0, 10, false);
        Task(list, 102, ItemType::dailyQuestTaskAttackEnemy, 1, 0, 20, false);
    });
    Send([](ItemList& list) {
        Task(list, 101, ItemType::dailyQuestTaskRollBandit, 0, 10, 10, true);
        Task(list, 102, ItemType::dailyQuestTaskAttackEnemy, 1, 20, 20, true);
    });
    // Two notices are alive at this point, one shown and one waiting, so Reset has to deal with
    // both.
    ASSERT_EQ(quest.PopupFactory().QueuedNotifications(), 1U);
    const int before = updates;
    quest.Reset();
    queue.Clear();
    EXPECT_EQ(quest.PopupFactory().QueuedNotifications(), 0U);
    EXPECT_EQ(quest.PopupFactory().NotificationOrNull(), nullptr);
    EXPECT_TRUE(quest.Tasks().empty());
    EXPECT_NE(quest.AspectOrNull(), nullptr) << "the quest item stays held";
    // The quest item is still held, so this update does reach the controller; the unchanged count
    // shows that the fixture's subscription was dropped by Reset.
    Send([](ItemList& list) { Quest(list); });
    EXPECT_EQ(updates, before) << "listeners are gone";

    // The restart's disconnect removes the tasks after the reset: expected, no error.
    Send([](ItemList& list) {
        list.add_deleted(101);
        list.add_deleted(102);
    });
    EXPECT_FALSE(Logged("[DailyQuestController][OnRemoveDailyQuestTask] Unknown task"));
}

}  // namespace
}  // namespace VarkoTest
