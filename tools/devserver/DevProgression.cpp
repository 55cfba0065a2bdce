/*
 * Serves a small fixed progression: a journal with an attack and a raid, one achievement with its
 * reward, and a survey hint. AddItems builds the list from three flags (journal read, reward
 * claimed, survey sent), and Answer sets those flags, so a list built later leaves out what is
 * already done. Describe has to cover the item types both of them send. ScriptWeb stands apart
 * from the items and only prepares the web backend's replies for news and account linking.
 */
#include "tools/devserver/DevProgression.h"

#include <string>

#include <nlohmann/json.hpp>

#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "engine/Log.h"
#include "peers/web/LoopbackWebBackend.h"
#include "server/protocol/Enums.h"
#include "tools/devserver/DevRecords.h"

namespace Varko::DevServer {
namespace {

namespace MsgItems = ::com::brisenkovald::core::protocol::MsgItems;
namespace MsgItemsDesc = ::com::brisenkovald::core::protocol::MsgItemsDesc;
using BrisenKovald::Enums::ActionChoice;
using BrisenKovald::Enums::AchievementId;
using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Enums::NotificationType;
using Json = nlohmann::ordered_json;
using Records::AddItem;
using Records::NamedInt;
using Records::NamedLong;

using Records::Packed;

constexpr std::int64_t kHourMs = 3'600'000;

/// A descriptor value of the item's one state (a text, a flag or a number).
MsgItemsDesc::ClientItemDescriptorChooserField& Field(MsgItemsDesc::ClientItemDescriptor& desc, const char* id) {
    auto* field = desc.add_choosers();
    field->set_id(id);
    return *field;
}

// A template because the number and flag choosers are different generated types with the same
// setters. It gives state 0 one Absolute predicate; the caller adds the value.
template <typename Chooser>
void Absolute(Chooser& chooser) {
    chooser.set_state(0);
    chooser.add_predicates()->set_operation(static_cast<std::int32_t>(BrisenKovald::Enums::ChooserOp::Absolute));
}

// num1 is 2 while the journal is unread and 0 once read; AddItems and Answer share this so both
// send the same form.
void AddJournal(MsgItems::ItemList& list, bool read) { AddItem(list, DevProgression::JournalItemId, ItemType::journalDispatcher).set_num1(read ? 0 : 2); }

// Before the claim the 120 points already exceed the level's 100, so its reward is ready.
// Afterwards the same item shows level 2 with 120 of 500 points and a reward of 50 instead of 20.
void AddAchievement(MsgItems::ItemList& list, bool claimed) {
    MsgItems::Item& achievement = AddItem(list, DevProgression::AchievementItemId, ItemType::achievementSpendEnergy);
    NamedInt(achievement, "id", static_cast<std::int32_t>(AchievementId::SpendEnergy));
    NamedInt(achievement, "level", claimed ? 2 : 1);
    NamedLong(achievement, "points", 120);
    NamedLong(achievement, "finishPoints", claimed ? 500 : 100);
    NamedInt(achievement, "reward", Packed(ItemType::coins, claimed ? 50 : 20));
}

// In nlohmann's brace lists, a list made up only of pairs that start with a string becomes an
// object, so each entry here has to stay a key and value pair.
Json Profile(std::int64_t id, const char* name, std::int32_t level) {
    return {{"core", {{"id", id}, {"name", name}, {"avatar", ""}}}, {"game", {{"level", level}}}};
}

// The one body text serves as both preview and full text, and the end lies far enough ahead that
// the articles stay current.
Json Article(const char* id, const char* start, const char* heading, const char* body) {
    return {{"id", id},
            {"startTime", start},
            {"endTime", "2099-01-01T00:00:00Z"},
            {"content",
             {{"heading", heading}, {"previewImage", ""}, {"bodyImage", ""}, {"previewText", body}, {"bodyText", body}}}};
}

}  // namespace

void DevProgression::ScriptWeb(Testing::LoopbackWebBackend& web, Testing::LoginEnvironment& environment) {
    // These ids have to match the articles in the reply below, since the login and the news data
    // are delivered separately.
    environment.newsIds = {"news-1", "news-2"};
    web.SetDefault("newsGetData", Testing::WebReply::Ok(
                                      {{"news", Json::array({Article("news-1", "2026-12-01T10:00:00Z", "Welcome", "The dev server says hello."),
                                                             Article("news-2", "2026-12-20T10:00:00Z", "New season", "Raids pay double.")})}}));
    // The reply offers two profiles with different ids and levels, so there is a real choice
    // between the accounts.
    web.SetDefault("remapCreateTransaction",
                   Testing::WebReply::Ok({{"transactionId", "dev-remap-1"},
                                          {"profiles", Json::array({Profile(1, "This device", 12), Profile(77, "Linked account", 30)})}}));
}

void DevProgression::Describe(MsgItemsDesc::ClientItemDescriptorList& list) const {
    Records::Describe(list, ItemType::journalDispatcher, ItemClass::journal);
    Records::Describe(list, ItemType::journalEntry, ItemClass::journalEntry);
    Records::Describe(list, ItemType::journalEnemy, ItemClass::journalEnemy);
    auto& achievement = Records::Describe(list, ItemType::achievementSpendEnergy, ItemClass::achievement);
    auto* order = Field(achievement, "visualOrder").add_ch_int();
    Absolute(*order);
    order->add_entries()->add_value(1);
    Records::Describe(list, ItemType::achievementReward, ItemClass::achievementReward);
    auto& hint = Records::Describe(list, ItemType::hintQuestionnaire, ItemClass::hint);
    // The key is a plain custom text, whereas the active flag below goes through a chooser with a
    // state and predicate.
    auto* key = hint.add_customs();
    key->set_id("key");
    key->set_str("hintQuestionnaire");
    auto* active = Field(hint, "active").add_ch_bool();
    Absolute(*active);
    active->add_entries()->add_value(true);
}

// Changes nothing itself. All times are set back from nowMs, so the journal looks recent whenever
// the list is built.
void DevProgression::AddItems(MsgItems::ItemList& list, std::int64_t nowMs) const {
    AddJournal(list, journalRead);
    MsgItems::Item& attack = AddItem(list, AttackEntryId, ItemType::journalEntry);
    attack.set_num1(0);
    attack.set_num2(0);  // the shot hit
    attack.set_num3(AttackerId);
    // Two hours back, one hour earlier than the raid below, which makes the raid the newer entry.
    attack.set_num4(nowMs - 2 * kHourMs);
    MsgItems::Item& raid = AddItem(list, RaidEntryId, ItemType::journalEntry);
    raid.set_num1(0);
    raid.set_num3(RaiderId);
    raid.set_num4(nowMs - kHourMs);
    NamedInt(raid, "stolen", 15);  // thousands of coins
    MsgItems::Item& enemy = AddItem(list, EnemyItemId, ItemType::journalEnemy);
    // The enemy is the raider of the entry above, with the same time; change the two together.
    enemy.set_num3(RaiderId);
    enemy.set_num4(nowMs - kHourMs);
    AddAchievement(list, rewardClaimed);
    // The reward item exists only until it is claimed. Its level 1, finish 100 and 20 coins repeat
    // what AddAchievement shows for the unclaimed state, so the values must agree.
    if (!rewardClaimed) {
        MsgItems::Item& reward = AddItem(list, AchievementRewardItemId, ItemType::achievementReward);
        reward.set_num1(static_cast<std::int32_t>(AchievementId::SpendEnergy));
        reward.set_num2(1);
        NamedLong(reward, "finish", 100);
        NamedInt(reward, "reward", Packed(ItemType::coins, 20));
    }
    if (!surveySent) AddItem(list, SurveyHintItemId, ItemType::hintQuestionnaire);
}

// Reward and survey work once: their flags are part of the conditions, so a repeat falls through
// to false. Reading the journal again is harmless and sends the same record.
bool DevProgression::Answer(const MsgItems::ApplyAction& action, MsgItems::ItemList& answer) {
    const auto choice = static_cast<ActionChoice>(action.choice());
    if (action.item() == JournalItemId && choice == ActionChoice::MarkRead) {
        journalRead = true;
        AddJournal(answer, true);
        Engine::Log::Info("[DevServer] [Game] the journal is read");
        return true;
    }
    if (action.item() == AchievementRewardItemId && choice == ActionChoice::Collect && !rewardClaimed) {
        rewardClaimed = true;
        auto* claimed = answer.add_notifies();
        claimed->set_notification_type(static_cast<std::int32_t>(NotificationType::AchievementClaimed));
        claimed->set_arg1(static_cast<std::int32_t>(AchievementId::SpendEnergy));
        claimed->set_arg2(1);
        // The same 20 coins as in the reward item of AddItems, written out again here.
        claimed->set_arg3(Packed(ItemType::coins, 20));
        // The claimed reward is removed and the achievement sent again in the same answer, so the
        // client moves to level 2 without a new log-in.
        answer.add_deleted(AchievementRewardItemId);
        AddAchievement(answer, true);
        Engine::Log::Info("[DevServer] [Game] the achievement reward is claimed");
        return true;
    }
    if (action.item() == SurveyHintItemId && choice == ActionChoice::Default && !surveySent) {
        surveySent = true;
        answer.add_deleted(SurveyHintItemId);
        Engine::Log::Info("[DevServer] [Game] the survey's answers are in: its hint ends");
        return true;
    }
    // Revenge is recognised but adds nothing to the answer and changes no flag, so the enemy stays
    // in the list.
    if (action.item() == EnemyItemId && choice == ActionChoice::Activate) {
        Engine::Log::Info("[DevServer] [Game] revenge asked: no attack here");
        return true;
    }
    return false;
}

}  // namespace Varko::DevServer
