#include "tools/devserver/DevDaily.h"

#include <string>

#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "engine/Log.h"
#include "game/config.pb.h"
#include "server/protocol/Enums.h"
#include "tools/devserver/DevRecords.h"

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

struct Task {
    ItemType type;
    const char* style;
    std::int32_t done;
    std::int32_t total;
    std::int32_t coins;  // thousands
};
constexpr std::array<Task, 3> kTasks = {{{ItemType::dailyQuestTaskRollBandit, "spin", 20, 20, 5},
                                         {ItemType::dailyQuestTaskAttackEnemy, "attack", 1, 3, 10},
                                         {ItemType::dailyQuestTaskUpgradeBuildings, "upgrade", 0, 2, 20}}};
constexpr std::array<std::int32_t, 7> kDayCoins = {5, 10, 15, 20, 30, 40, 100};  // thousands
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
    for (const auto& [inState, held] : {std::pair{state, value}, std::pair{0, !value}}) {
        auto* chooser = field.add_ch_bool();
        chooser->set_state(inState);
        chooser->add_predicates()->set_operation(static_cast<std::int32_t>(BrisenKovald::Enums::ChooserOp::Absolute));
        chooser->add_entries()->add_value(held);
    }
}

void Resource(MsgItemsDesc::ClientItemDescriptor& desc, const char* id, const char* value) {
    auto* chooser = Field(desc, id).add_ch_resource();
    chooser->set_state(0);
    chooser->add_predicates()->set_operation(static_cast<std::int32_t>(BrisenKovald::Enums::ChooserOp::Absolute));
    chooser->add_entries()->add_value(value);
}

void Coins(google::protobuf::RepeatedPtrField<MsgConfig::ProtoItemOrBonusUnit>& rewards, std::int32_t thousands) {
    auto* unit = rewards.Add()->mutable_item();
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
    for (const std::int32_t coins : kDayCoins) Coins(*shared.add_daily_bonus_regular_reward()->mutable_rewards(), coins);
    for (const std::int32_t days : kChests) {
        auto* chest = shared.add_daily_bonus_extra_reward();
        chest->set_daysnum(days);
        Coins(*chest->mutable_rewards(), 50 * days);
        chest->add_rewards()->set_bonus("BanditCoinsFactor@1h:2");
    }
}

void DevDaily::AddQuest(MsgItems::ItemList& list, std::int64_t nowMs) const {
    MsgItems::Item& quest = AddItem(list, QuestItemId, ItemType::dailyQuest);
    quest.set_state(questCollected ? kQuestCooldown : kQuestActive);
    NamedInt(quest, "tasksNum", static_cast<std::int32_t>(kTasks.size()));
    NamedInt(quest, "currentTask", 1);
    NamedFlag(quest, "isProgress", true);
    NamedFlag(quest, "isCompleted", false);
    NamedLong(quest, "isRewardGranted", rewardsGranted);
    NamedLong(quest, "timeTo", nowMs + kDayMs / 2);
    NamedLong(quest, "duration", kDayMs);
    for (std::size_t i = 0; i < kTasks.size(); ++i) {
        const std::string task = "task" + std::to_string(i);
        NamedInt(quest, task + "type", static_cast<std::int32_t>(kTasks[i].type));
        NamedInt(quest, task + "actionsNum", kTasks[i].total);
        NamedInt(quest, task + "target", 0);
        NamedInt(quest, task + "reward0", Packed(ItemType::coins, kTasks[i].coins));
    }
    NamedInt(quest, "reward0", Packed(ItemType::coins, 100));
    NamedInt(quest, "reward1", Packed(ItemType::energy, 50));
    NamedInt(quest, "reward2", Packed(ItemType::diamonds, 5));
}

void DevDaily::AddBonus(MsgItems::ItemList& list) const {
    MsgItems::Item& bonus = AddItem(list, BonusItemId, ItemType::dailyBonus);
    bonus.set_state(bonusDue ? kBonusArmed : kBonusSleep);
    NamedInt(bonus, "chainIndex", chainIndex);
    NamedInt(bonus, "extraRewardProgress", track);
}

void DevDaily::AddItems(MsgItems::ItemList& list, std::int64_t nowMs) const {
    AddQuest(list, nowMs);
    for (std::size_t i = 0; i < kTasks.size(); ++i) {
        MsgItems::Item& task = AddItem(list, FirstTaskItemId + static_cast<std::int32_t>(i), kTasks[i].type);
        NamedInt(task, "index", static_cast<std::int32_t>(i));
        task.set_num1(kTasks[i].done);
        task.set_num2(kTasks[i].total);
        NamedFlag(task, "isCompleted", kTasks[i].done >= kTasks[i].total);
    }
    AddBonus(list);
}

bool DevDaily::Answer(const MsgItems::ApplyAction& action, MsgItems::ItemList& answer, std::int64_t nowMs) {
    const auto choice = static_cast<ActionChoice>(action.choice());
    if (action.item() == QuestItemId && choice == ActionChoice::Select) {
        const std::int32_t index = action.arg1();
        if (index < 0 || index >= static_cast<std::int32_t>(kTasks.size()) || kTasks[static_cast<std::size_t>(index)].done <
                                                                                      kTasks[static_cast<std::size_t>(index)].total) {
            Engine::Log::WarningF("[DevServer] [Daily] task {0} has no reward to claim", index);
            AddQuest(answer, nowMs);
            return true;
        }
        rewardsGranted |= std::int64_t{1} << index;
        Engine::Log::InfoF("[DevServer] [Daily] the reward of task {0} is granted", index);
        AddQuest(answer, nowMs);
        return true;
    }
    if (action.item() == QuestItemId && choice == ActionChoice::Collect) {
        questCollected = true;
        Engine::Log::Info("[DevServer] [Daily] the quest's chest is collected: the quest cools down");
        AddQuest(answer, nowMs);
        return true;
    }
    if (action.item() == QuestItemId && choice == ActionChoice::MarkRead) {
        AddQuest(answer, nowMs);
        return true;
    }
    if (action.item() == BonusItemId && choice == ActionChoice::Activate) {
        if (!bonusDue) {
            Engine::Log::Warning("[DevServer] [Daily] the daily bonus has no reward due");
            return true;
        }
        // The reward notification comes before the item's update, as in every batch.
        auto* notify = answer.add_notifies();
        notify->set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::DailyBonusReward));
        notify->set_item(BonusItemId);
        notify->set_arg1(1);
        notify->add_args(Packed(ItemType::coins, kDayCoins[static_cast<std::size_t>(chainIndex) % kDayCoins.size()]));
        ++track;
        std::int32_t extras = 0;
        for (const std::int32_t days : kChests) {
            if (days != track) continue;
            notify->add_args(Packed(ItemType::coins, 50 * days));
            ++extras;
        }
        notify->set_arg2(extras);
        Engine::Log::InfoF("[DevServer] [Daily] the daily bonus pays day {0}; the track holds {1} days", chainIndex, track);
        chainIndex = (chainIndex + 1) % static_cast<std::int32_t>(kDayCoins.size());
        bonusDue = false;
        AddBonus(answer);
        return true;
    }
    return false;
}

}  // namespace Varko::DevServer
