/*
 * Plays a daily quest of three tasks and a daily login bonus on the server's side. Follow advances
 * the quest when a slot spin was really played, and Answer handles the claims: a task's reward,
 * the quest's chest and the day's bonus. Progress lives in the object's counters and flags, and
 * the Add methods write items from it without changing it. Claims are marked before they are paid,
 * and the updated item is sent last, so the client sees the state after the claim. AddSharedConfig
 * publishes the bonus tables that Answer pays from.
 */
#include "tools/devserver/DevDaily.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "engine/Log.h"
#include "game/config.pb.h"
#include "server/protocol/Enums.h"
#include "tools/devserver/DevBandit.h"
#include "tools/devserver/DevRecords.h"
#include "tools/devserver/DevWallet.h"

namespace Varko::DevServer {
namespace {

namespace MsgItems = ::com::brisenkovald::core::protocol::MsgItems;
namespace MsgItemsDesc = ::com::brisenkovald::core::protocol::MsgItemsDesc;
namespace MsgConfig = ::com::brisenkovald::game::protocol::MsgConfig;
using BrisenKovald::Enums::ActionChoice;
using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;

constexpr std::int32_t kQuestActive = 7903;
constexpr std::int32_t kQuestCooldown = 7902;
constexpr std::int32_t kBonusArmed = 5901;
constexpr std::int32_t kBonusSleep = 5903;
constexpr std::int64_t kDayMs = 86'400'000;

// One step of the quest: `total` is how many counted actions complete it, `coins` what claiming it
// pays.
struct Task {
    ItemType type;
    const char* style;
    std::int32_t total;
    std::int32_t coins;  // thousands
};
// The order matters: tasks run from first to last, and a task's index also selects its counter in
// `done`, its item id and its bit in `rewardsGranted`.
constexpr std::array<Task, 3> kTasks = {{{ItemType::dailyQuestTaskRollBandit, "spin", 20, 5},
                                         {ItemType::dailyQuestTaskAttackEnemy, "attack", 3, 10},
                                         {ItemType::dailyQuestTaskUpgradeBuildings, "upgrade", 1, 20}}};
constexpr std::array<std::pair<ItemType, std::int32_t>, 3> kFinalReward = {
    {{ItemType::coins, 100}, {ItemType::energy, 50}, {ItemType::diamonds, 5}}};
// One entry per day of the chain; `chainIndex` selects the entry and wraps at the array's end.
constexpr std::array<std::int32_t, 7> kDayCoins = {5, 10, 15, 20, 30, 40, 100};  // thousands
// The numbers of collected days at which a chest is paid on top of the day's coins.
constexpr std::array<std::int32_t, 3> kChests = {7, 14, 30};

using Records::AddItem;
using Records::NamedFlag;
using Records::NamedInt;
using Records::NamedLong;
using Records::Packed;

MsgItemsDesc::ClientItemDescriptorChooserField& Field(MsgItemsDesc::ClientItemDescriptor& desc, const char* id) {
    auto* field = desc.add_choosers();
    field->set_id(id);
    return *field;
}

/// The flag `id`: `value` in `state`, the opposite in every other state.
void StateFlag(MsgItemsDesc::ClientItemDescriptor& desc, const char* id, std::int32_t state, bool value) {
    auto& field = Field(desc, id);
    // The named state gets its own entry and state 0 stands for the rest. For "disabled" on the
    // quest, the cooldown state gives true and the others false.
    for (const auto& [inState, held] : {std::pair{state, value}, std::pair{0, !value}}) {
        auto* chooser = field.add_ch_bool();
        chooser->set_state(inState);
        chooser->add_predicates()->set_operation(static_cast<std::int32_t>(BrisenKovald::Enums::ChooserOp::Absolute));
        chooser->add_entries()->add_value(held);
    }
}

void Resource(MsgItemsDesc::ClientItemDescriptor& desc, const char* id, const char* value) {
    auto* chooser = Field(desc, id).add_ch_resource();
    // A single entry for state 0, so the value does not depend on the item's state.
    chooser->set_state(0);
    chooser->add_predicates()->set_operation(static_cast<std::int32_t>(BrisenKovald::Enums::ChooserOp::Absolute));
    chooser->add_entries()->add_value(value);
}

void Coins(google::protobuf::RepeatedPtrField<MsgConfig::ProtoItemOrBonusUnit>& rewards, std::int32_t thousands) {
    auto* unit = rewards.Add()->mutable_item();
    // The bare type goes in here and the count separately into `num`, unlike the item fields,
    // which use Packed for both in one number.
    unit->set_packed_type(static_cast<std::int32_t>(ItemType::coins));
    unit->set_num(thousands);
}

}  // namespace

void DevDaily::Describe(MsgItemsDesc::ClientItemDescriptorList& list) const {
    StateFlag(Records::Describe(list, ItemType::dailyQuest, ItemClass::dailyQuest), "disabled", kQuestCooldown, true);
    for (const Task& task : kTasks) Resource(Records::Describe(list, task.type, ItemClass::dailyQuestTask), "style", task.style);
    StateFlag(Records::Describe(list, ItemType::dailyBonus, ItemClass::dailyBonus), "claim", kBonusArmed, true);
}

void DevDaily::AddSharedConfig(MsgConfig::SharedConfig& shared) const {
    // Days are added in array order, so their position in the config matches `chainIndex`.
    for (const std::int32_t coins : kDayCoins) Coins(*shared.add_daily_bonus_regular_reward()->mutable_rewards(), coins);
    for (const std::int32_t days : kChests) {
        auto* chest = shared.add_daily_bonus_extra_reward();
        chest->set_daysnum(days);
        // Gives 350, 700 and 1500 thousand for 7, 14 and 30 days. Answer computes the same product
        // when it pays a chest, so the two must be changed together.
        Coins(*chest->mutable_rewards(), 50 * days);
        chest->add_rewards()->set_bonus("BanditCoinsFactor@1h:2");
    }
}

// Writes the quest item from the current progress. It is also sent after refused claims, which
// brings the client back to the server's state.
void DevDaily::AddQuest(MsgItems::ItemList& list, std::int64_t nowMs) const {
    MsgItems::Item& quest = AddItem(list, QuestItemId, ItemType::dailyQuest);
    quest.set_state(questCollected ? kQuestCooldown : kQuestActive);
    const std::size_t running = RunningTask();
    NamedInt(quest, "tasksNum", static_cast<std::int32_t>(kTasks.size()));
    // With every task done RunningTask returns 3, which is no valid index; the minimum keeps the
    // last task, 2, as the current one.
    NamedInt(quest, "currentTask", static_cast<std::int32_t>(std::min(running, kTasks.size() - 1)));
    NamedFlag(quest, "isProgress", true);
    NamedFlag(quest, "isCompleted", running == kTasks.size());
    // A bit mask despite its name: bit i is set once task i has been claimed, so claims on tasks 0
    // and 2 give 1 + 4 = 5.
    NamedLong(quest, "isRewardGranted", rewardsGranted);
    // Twelve hours after the time passed in, worked out anew each time the item is built.
    NamedLong(quest, "timeTo", nowMs + kDayMs / 2);
    NamedLong(quest, "duration", kDayMs);
    for (std::size_t i = 0; i < kTasks.size(); ++i) {
        const std::string task = "task" + std::to_string(i);
        NamedInt(quest, task + "type", static_cast<std::int32_t>(kTasks[i].type));
        NamedInt(quest, task + "actionsNum", kTasks[i].total);
        NamedInt(quest, task + "target", 0);
        NamedInt(quest, task + "reward0", Packed(ItemType::coins, kTasks[i].coins));
    }
    for (std::size_t i = 0; i < kFinalReward.size(); ++i) {
        NamedInt(quest, "reward" + std::to_string(i), Packed(kFinalReward[i].first, kFinalReward[i].second));
    }
}

// The first task whose count is still short, or the number of tasks when none is. Callers compare
// with that size before using the result as an index.
std::size_t DevDaily::RunningTask() const {
    for (std::size_t i = 0; i < kTasks.size(); ++i) {
        if (done[i] < kTasks[i].total) return i;
    }
    return kTasks.size();
}

void DevDaily::AddTask(MsgItems::ItemList& list, std::size_t index) const {
    // Task items take consecutive ids from the first one, in the order of the table.
    MsgItems::Item& task = AddItem(list, FirstTaskItemId + static_cast<std::int32_t>(index), kTasks[index].type);
    NamedInt(task, "index", static_cast<std::int32_t>(index));
    task.set_num1(done[index]);
    task.set_num2(kTasks[index].total);
    NamedFlag(task, "isCompleted", done[index] >= kTasks[index].total);
}

void DevDaily::Pay(std::int32_t packed, MsgItems::ItemList& reply) {
    // Without a wallet the claims still go through and are marked as granted; just the payment is
    // left out.
    if (wallet != nullptr) wallet->GrantPacked(packed, reply);
}

void DevDaily::Follow(const MsgItems::ApplyAction& action, MsgItems::ItemList& reply) {
    // Only an Activate on the slot machine can count, and only until the chest is collected.
    if (questCollected || action.item() != DevBandit::SlotItemId ||
        action.choice() != static_cast<std::int32_t>(ActionChoice::Activate)) {
        return;
    }
    // A refused spin has no result: it counts for nothing.
    const bool paid = std::any_of(reply.notifies().begin(), reply.notifies().end(), [](const auto& notify) {
        return notify.notification_type() == static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::BanditResult);
    });
    const std::size_t running = RunningTask();
    // The second test also guards the array access below, as a completed quest has no running
    // task.
    if (!paid || running == kTasks.size()) return;
    // The spin counts for whichever task is running, whatever its type, so 20 + 3 + 1 = 24 played
    // spins complete the quest.
    ++done[running];
    Engine::Log::InfoF("[DevServer] [Daily] a spin counts for task {0}: {1}/{2}", running, done[running], kTasks[running].total);
    // Asked again after the increment, so the message appears just for the spin that finishes the
    // last task.
    if (RunningTask() == kTasks.size()) Engine::Log::Info("[DevServer] [Daily] every task is done: the quest is complete");
    // Sends the task that was advanced, by its old index, even if that spin has completed it; the
    // quest item after it already names the next task.
    AddTask(reply, running);
    AddQuest(reply, reply.game_time());
}

void DevDaily::AddBonus(MsgItems::ItemList& list) const {
    MsgItems::Item& bonus = AddItem(list, BonusItemId, ItemType::dailyBonus);
    bonus.set_state(bonusDue ? kBonusArmed : kBonusSleep);
    NamedInt(bonus, "chainIndex", chainIndex);
    NamedInt(bonus, "extraRewardProgress", track);
}

void DevDaily::AddItems(MsgItems::ItemList& list, std::int64_t nowMs) const {
    AddQuest(list, nowMs);
    for (std::size_t i = 0; i < kTasks.size(); ++i) AddTask(list, i);
    AddBonus(list);
}

bool DevDaily::Answer(const MsgItems::ApplyAction& action, MsgItems::ItemList& answer, std::int64_t nowMs) {
    // The choice is read together with the item id, since Collect, Select and Activate each belong
    // to one item here.
    const auto choice = static_cast<ActionChoice>(action.choice());
    if (action.item() == QuestItemId && choice == ActionChoice::Select) {
        const std::int32_t index = action.arg1();
        const auto at = static_cast<std::size_t>(index);
        // The order of the tests matters: the range is checked before `done` is read or the bit
        // shifted. The claim is refused for a bad index, an unfinished task or a bit already set.
        if (index < 0 || at >= kTasks.size() || done[at] < kTasks[at].total || (rewardsGranted & (std::int64_t{1} << index)) != 0) {
            Engine::Log::WarningF("[DevServer] [Daily] task {0} has no reward to claim", index);
            AddQuest(answer, nowMs);
            return true;
        }
        // Marks the claim before paying, so repeating the same Select ends in the refusal above.
        rewardsGranted |= std::int64_t{1} << index;
        Pay(Packed(ItemType::coins, kTasks[at].coins), answer);
        Engine::Log::InfoF("[DevServer] [Daily] the reward of task {0} is granted", index);
        AddQuest(answer, nowMs);
        return true;
    }
    if (action.item() == QuestItemId && choice == ActionChoice::Collect) {
        // The chest needs every task done but not every task's reward claimed; those can still be
        // claimed after the chest.
        if (questCollected || RunningTask() != kTasks.size()) {
            Engine::Log::Warning("[DevServer] [Daily] the quest has no chest to collect");
            AddQuest(answer, nowMs);
            return true;
        }
        // Also stops Follow from counting further spins and puts the quest into its cooldown state
        // when AddQuest writes it.
        questCollected = true;
        for (const auto& [type, count] : kFinalReward) Pay(Packed(type, count), answer);
        Engine::Log::Info("[DevServer] [Daily] the quest's chest is collected: the quest cools down");
        AddQuest(answer, nowMs);
        return true;
    }
    // Changes nothing; the client just gets the quest item again.
    if (action.item() == QuestItemId && choice == ActionChoice::MarkRead) {
        AddQuest(answer, nowMs);
        return true;
    }
    if (action.item() == BonusItemId && choice == ActionChoice::Activate) {
        // The action is consumed without a notification or item, so a second Activate pays
        // nothing.
        if (!bonusDue) {
            Engine::Log::Warning("[DevServer] [Daily] the daily bonus has no reward due");
            return true;
        }
        // The reward notification comes before the item's update, as in every batch.
        auto* notify = answer.add_notifies();
        notify->set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::DailyBonusReward));
        notify->set_item(BonusItemId);
        notify->set_arg1(1);
        // The modulo keeps the index within the seven days.
        const std::int32_t dayCoins = kDayCoins[static_cast<std::size_t>(chainIndex) % kDayCoins.size()];
        // The day's coins are the first argument and any chest's coins follow, with `arg2` telling
        // how many of those there are.
        notify->add_args(Packed(ItemType::coins, dayCoins));
        Pay(Packed(ItemType::coins, dayCoins), answer);
        // Raised before the chests are checked, so today's claim counts: with 6 days held, this
        // one makes 7 and opens the first chest.
        ++track;
        std::int32_t extras = 0;
        std::int32_t chestCoins = 0;
        for (const std::int32_t days : kChests) {
            // Tests for equality, not for having passed the mark, so a chest pays on the one claim
            // that reaches its day. Beyond 30 none matches.
            if (days != track) continue;
            notify->add_args(Packed(ItemType::coins, 50 * days));
            Pay(Packed(ItemType::coins, 50 * days), answer);
            chestCoins += 50 * days;
            ++extras;
        }
        notify->set_arg2(extras);
        Engine::Log::InfoF("[DevServer] [Daily] the daily bonus pays day {0}: {1} coins, {2} from a chest; the track holds {3} days",
                           chainIndex, dayCoins, chestCoins, track);
        // Moves on after the payment and the log line, both of which need today's index. After the
        // seventh day, index 6, it returns to 0, while `track` keeps counting.
        chainIndex = (chainIndex + 1) % static_cast<std::int32_t>(kDayCoins.size());
        // Cleared before AddBonus, so the item goes out in its sleeping state.
        bonusDue = false;
        AddBonus(answer);
        return true;
    }
    return false;
}

}  // namespace Varko::DevServer
