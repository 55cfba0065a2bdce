/*
 * Builds the item records that quest tests feed to the client. StartQuest registers the type
 * descriptors first; a test then fills an ItemList with Quest for the quest item and Tasks or Task
 * for its task items. Quest and Tasks hold separate copies of the same type list and the same
 * totals of 10, 20 and 30, so a change to one has to be made in the other.
 */
#pragma once
// The daily quest's items for the quest's tests: descriptors, the quest item and task items.

#include <cstdint>
#include <string>

#include "tests/progression/DailyTestFixture.h"

namespace VarkoTest {

constexpr std::int32_t kQuest = 100;
constexpr std::int32_t kCooldown = 7902;

/// A packed reward of `count` (below 32768) of an item type.
inline std::int32_t Packed(BrisenKovald::Enums::ItemType type, std::int32_t count) {
    // The type sits from bit 18 up and the count below it: type 3 with count 5 gives 3 * 262144 +
    // 5 = 786437. A count that reached bit 18 would change the type.
    return (static_cast<std::int32_t>(type) << 18) | count;
}

class QuestTest : public DailyTest {
protected:
    void StartQuest() {
        Start({TypeDescriptor(ItemType::dailyQuest, ItemClass::dailyQuest).Flag("disabled", true, kCooldown).Flag("disabled", false),
               TypeDescriptor(ItemType::dailyQuestTaskRollBandit, ItemClass::dailyQuestTask).Resource("style", "spin"),
               TypeDescriptor(ItemType::dailyQuestTaskAttackEnemy, ItemClass::dailyQuestTask).Resource("style", "attack"),
               TypeDescriptor(ItemType::dailyQuestTaskUpgradeBuildings, ItemClass::dailyQuestTask).Resource("style", "upgrade")});
    }

    /// The quest item: three tasks by default, the task types 176, 177, 180, two coins per task.
    static void Quest(ItemList& list, std::int32_t tasksNum = 3, std::int64_t granted = 0, std::int32_t currentTask = 0,
                      bool completed = false) {
        auto& record = Record(list, kQuest, ItemType::dailyQuest);
        NamedInt(record, "tasksNum", tasksNum);
        NamedInt(record, "currentTask", currentTask);
        NamedLong(record, "isRewardGranted", granted);
        auto* flag = record.add_flag();
        flag->set_id("isCompleted");
        flag->set_value(completed);
        const ItemType types[] = {ItemType::dailyQuestTaskRollBandit, ItemType::dailyQuestTaskAttackEnemy,
                                  ItemType::dailyQuestTaskUpgradeBuildings};
        // Three slots are written whatever tasksNum says, so a quest of two tasks still carries
        // the fields of slot 2. For i = 1 the keys are "task1type", "task1actionsNum" with 20,
        // "task1target" with 0 and "task1reward0".
        for (std::int32_t i = 0; i < 3; ++i) {
            NamedInt(record, "task" + std::to_string(i) + "type", static_cast<std::int32_t>(types[i]));
            NamedInt(record, "task" + std::to_string(i) + "actionsNum", 10 * (i + 1));
            NamedInt(record, "task" + std::to_string(i) + "target", 0);
            NamedInt(record, "task" + std::to_string(i) + "reward0", Packed(ItemType::coins, 2));
        }
        NamedInt(record, "reward0", Packed(ItemType::energy, 5));
        NamedLong(record, "timeTo", 1'000'000 + 3'600'000);
        NamedLong(record, "duration", 86'400'000);
    }
    static void Task(ItemList& list, std::int32_t id, ItemType type, std::int32_t index, std::int32_t done, std::int32_t total,
                     bool completed) {
        auto& record = Record(list, id, type);
        NamedInt(record, "index", index);
        // Progress and the flag are set independently, so a caller can build a task whose counts
        // and completion disagree.
        record.set_num1(done);
        record.set_num2(total);
        auto* flag = record.add_flag();
        flag->set_id("isCompleted");
        flag->set_value(completed);
    }
    /// Three tasks, the first `done` of them completed.
    static void Tasks(ItemList& list, int done) {
        const ItemType types[] = {ItemType::dailyQuestTaskRollBandit, ItemType::dailyQuestTaskAttackEnemy,
                                  ItemType::dailyQuestTaskUpgradeBuildings};
        for (std::int32_t i = 0; i < 3; ++i) {
            const std::int32_t total = 10 * (i + 1);
            // With done = 1, item 101 is 10 of 10 and completed, while 102 and 103 stand at 0 of
            // 20 and 0 of 30. The ids follow kQuest, which is 100.
            Task(list, 101 + i, types[i], i, i < done ? total : 0, total, i < done);
        }
    }
};

}  // namespace VarkoTest
