// The dev server's answers behind the map's and the offers' windows, feature by feature: the
// collect-all of the defence rewards, the defence upgrades, a new location's gifts, the reward
// boxes of the client's own styles and the tutorial's item.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/items.pb.h"
#include "engine/Log.h"
#include "server/protocol/Enums.h"
#include "tools/devserver/DevLevel.h"
#include "tools/devserver/DevLocations.h"
#include "tools/devserver/DevRecords.h"
#include "tools/devserver/DevRewardBoxes.h"
#include "tools/devserver/DevTutorial.h"
#include "tools/devserver/DevWallet.h"

namespace {

namespace MsgItems = com::brisenkovald::core::protocol::MsgItems;
using BrisenKovald::Enums::ActionChoice;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Enums::NotificationType;
using Varko::DevServer::DevLocations;
using Varko::DevServer::DevRewardBoxes;
using Varko::DevServer::DevTutorial;
using Varko::DevServer::DevWallet;
using Varko::DevServer::Records::Packed;

constexpr std::int64_t kNowMs = 1'700'000'000'000;

MsgItems::ItemList List() {
    MsgItems::ItemList list;
    list.set_game_time(kNowMs);
    return list;
}

MsgItems::ApplyAction Action(std::int32_t item, ActionChoice choice, std::int32_t arg1 = 0) {
    MsgItems::ApplyAction action;
    action.set_item(item);
    action.set_choice(static_cast<std::int32_t>(choice));
    action.set_arg1(arg1);
    return action;
}

std::vector<const MsgItems::ItemNotify*> Notified(const MsgItems::ItemList& list, NotificationType type) {
    std::vector<const MsgItems::ItemNotify*> found;
    for (const auto& notify : list.notifies()) {
        if (notify.notification_type() == static_cast<std::int32_t>(type)) found.push_back(&notify);
    }
    return found;
}

const MsgItems::Item* Record(const MsgItems::ItemList& list, std::int32_t id) {
    const MsgItems::Item* found = nullptr;
    for (const auto& item : list.changed()) {
        if (item.id() == id) found = &item;
    }
    return found;
}

std::int64_t Named(const MsgItems::Item& item, const char* id) {
    for (const auto& entry : item.num()) {
        if (entry.id() == id) return entry.value();
    }
    for (const auto& entry : item.long_()) {
        if (entry.id() == id) return entry.value();
    }
    return -999;
}

/// The player's resources as the log-in sends them (2,500,000 coins, 50 energy, 25 diamonds) in
/// the wallet, and the locations' initial state.
class DevLocationsTest : public testing::Test {
protected:
    void SetUp() override { Engine::Log::SetEcho(false); }

    void LogIn(bool damaged = false, bool newLocation = false) {
        locations = std::make_unique<DevLocations>(wallet, level, damaged, newLocation);
        initial = List();
        Varko::DevServer::Records::AddItem(initial, 1, ItemType::coins).set_num3(2500);
        Varko::DevServer::Records::AddItem(initial, 2, ItemType::energy).set_num1(50);
        Varko::DevServer::Records::AddItem(initial, 4, ItemType::diamonds).set_num1(25);
        locations->AddInitialState(initial);
        wallet.Keep(initial);
    }

    MsgItems::ItemList Answer(std::int32_t item, ActionChoice choice, std::int32_t arg1 = 0) {
        MsgItems::ItemList reply = List();
        EXPECT_TRUE(locations->Answer(Action(item, choice, arg1), reply));
        return reply;
    }

    DevWallet wallet;
    Varko::DevServer::DevLevel level{wallet};
    std::unique_ptr<DevLocations> locations;
    MsgItems::ItemList initial;
};

// The collect-all pays the first town's waiting reward and reports it in one notification: the
// totals, then the town's group (id, main reward, extras); the town waits again. A second one, or
// one while the town is damaged, finds nothing waiting: no reward, no payment.
TEST_F(DevLocationsTest, TheCollectAllTakesEveryWaitingDefenceRewardOnceAndNoneFromADamagedTown) {
    LogIn();
    MsgItems::ItemList reply = Answer(DevLocations::FieldControllerId, ActionChoice::Collect);
    const auto all = Notified(reply, NotificationType::LocationDefenceBonusAll);
    ASSERT_EQ(all.size(), 1U);
    const std::int32_t coins = Packed(ItemType::coins, 50), energy = Packed(ItemType::energy, 10),
                       diamonds = Packed(ItemType::diamonds, 2);
    EXPECT_EQ(all[0]->arg1(), 3) << "three totals";
    EXPECT_EQ(std::vector<std::int32_t>(all[0]->args().begin(), all[0]->args().end()),
              (std::vector<std::int32_t>{coins, energy, diamonds, 0, coins, 2, energy, diamonds}));
    EXPECT_EQ(wallet.Count(ItemType::coins), 2550);
    EXPECT_EQ(wallet.Count(ItemType::energy), 60);
    EXPECT_EQ(wallet.Count(ItemType::diamonds), 27);
    const MsgItems::Item* town = Record(reply, DevLocations::CompletedTownId);
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(Named(*town, "timeTo"), kNowMs + 3'600'000) << "the next reward in an hour";

    for (const bool damaged : {false, true}) {
        if (damaged) LogIn(true);
        reply = Answer(DevLocations::FieldControllerId, ActionChoice::Collect);
        const auto none = Notified(reply, NotificationType::LocationDefenceBonusAll);
        ASSERT_EQ(none.size(), 1U) << damaged;
        EXPECT_EQ(none[0]->arg1(), 0) << damaged;
        EXPECT_EQ(none[0]->args_size(), 0) << damaged;
    }
    EXPECT_EQ(wallet.Count(ItemType::coins), 2500) << "the damaged town's log-in started the wallet again, and paid nothing";
    // The town's own collect finds nothing waiting either once the collect-all took it.
    LogIn();
    Answer(DevLocations::FieldControllerId, ActionChoice::Collect);
    reply = Answer(DevLocations::CompletedTownId, ActionChoice::Collect);
    EXPECT_TRUE(Notified(reply, NotificationType::LocationDefenceBonus).empty());
    EXPECT_EQ(wallet.Count(ItemType::coins), 2550);
}

// The defence upgrades are sold in diamonds: each changes the town's record once; one the player
// cannot pay is refused with the diamonds missing; one bought already costs nothing again.
TEST_F(DevLocationsTest, TheDefenceUpgradesAreSoldInDiamondsOnceEach) {
    using BrisenKovald::Enums::LocationUpgrades;
    LogIn();
    MsgItems::ItemList reply = Answer(DevLocations::CompletedTownId, ActionChoice::BuyAndActivate, static_cast<std::int32_t>(LocationUpgrades::Time));
    EXPECT_EQ(wallet.Count(ItemType::diamonds), 5);
    const MsgItems::Item* town = Record(reply, DevLocations::CompletedTownId);
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(Named(*town, "period"), 45 * 60'000);
    EXPECT_EQ(Named(*town, "periodNext"), -1) << "nothing further";
    EXPECT_TRUE(Notified(reply, NotificationType::CantSpend).empty());

    reply = Answer(DevLocations::CompletedTownId, ActionChoice::BuyAndActivate, static_cast<std::int32_t>(LocationUpgrades::Time));
    EXPECT_EQ(wallet.Count(ItemType::diamonds), 5) << "bought already";

    for (const auto kind : {LocationUpgrades::Reward, LocationUpgrades::Bonus}) {
        reply = Answer(DevLocations::CompletedTownId, ActionChoice::BuyAndActivate, static_cast<std::int32_t>(kind));
        const auto refused = Notified(reply, NotificationType::CantSpend);
        ASSERT_EQ(refused.size(), 1U);
        EXPECT_EQ(refused[0]->item(), static_cast<std::int32_t>(ItemType::diamonds));
        EXPECT_EQ(refused[0]->arg1(), (kind == LocationUpgrades::Reward ? DevLocations::RewardUpgradeCost : DevLocations::BonusUpgradeCost) - 5);
        town = Record(reply, DevLocations::CompletedTownId);
        ASSERT_NE(town, nullptr);
        EXPECT_EQ(Named(*town, "reward"), Packed(ItemType::coins, 50));
        EXPECT_EQ(Named(*town, "bonuses"), 1);
    }
    EXPECT_EQ(wallet.Count(ItemType::diamonds), 5);
    MsgItems::ItemList unknown = List();
    EXPECT_FALSE(locations->Answer(Action(DevLocations::CompletedTownId, ActionChoice::BuyAndActivate, 9), unknown));
}

// With a new location the log-in sends the third town open and its opening gifts as (type,
// nominal count) pairs; without it the town stays locked and no gift comes.
TEST_F(DevLocationsTest, ANewLocationOpensWithItsGiftsAtTheLogIn) {
    for (const bool opened : {false, true}) {
        LogIn(false, opened);
        const auto gifts = Notified(initial, NotificationType::LocationInitial);
        const MsgItems::Item* town = Record(initial, DevLocations::NewTownId);
        ASSERT_NE(town, nullptr);
        EXPECT_EQ(town->num1(), 2) << "the third location";
        if (!opened) {
            EXPECT_TRUE(gifts.empty());
            EXPECT_NE(town->state(), 0) << "locked";
            continue;
        }
        EXPECT_EQ(town->state(), 0) << "open";
        ASSERT_EQ(gifts.size(), 1U);
        EXPECT_EQ(gifts[0]->arg1(), 2);
        EXPECT_EQ(std::vector<std::int32_t>(gifts[0]->args().begin(), gifts[0]->args().end()),
                  (std::vector<std::int32_t>{static_cast<std::int32_t>(ItemType::coins), 300, static_cast<std::int32_t>(ItemType::energy), 20,
                                             static_cast<std::int32_t>(ItemType::diamonds), 10}));
    }
}

// The reward boxes: both at the log-in; a box's collect pays its content and removes it, a box
// taken once is neither paid again nor sent at the next log-in. Without the option nothing.
TEST(DevRewardBoxesTest, EachBoxIsPaidOnceAndNotSentAgain) {
    Engine::Log::SetEcho(false);
    DevWallet wallet;
    MsgItems::ItemList resources = List();
    Varko::DevServer::Records::AddItem(resources, 1, ItemType::coins).set_num3(2500);
    Varko::DevServer::Records::AddItem(resources, 2, ItemType::energy).set_num1(50);
    Varko::DevServer::Records::AddItem(resources, 4, ItemType::diamonds).set_num1(25);
    wallet.Keep(resources);

    DevRewardBoxes off(wallet, false);
    MsgItems::ItemList list = List();
    off.AddInitialState(list);
    EXPECT_EQ(list.changed_size(), 0);
    EXPECT_FALSE(off.Answer(Action(DevRewardBoxes::RegularBoxId, ActionChoice::Collect), list));

    DevRewardBoxes boxes(wallet, true);
    boxes.AddInitialState(list);
    ASSERT_EQ(list.changed_size(), 2);
    EXPECT_EQ(list.changed(0).name(), "regular");
    EXPECT_EQ(list.changed(1).name(), "survey");
    EXPECT_EQ(list.changed(1).nums(0), Packed(ItemType::diamonds, 5));

    MsgItems::ItemList reply = List();
    ASSERT_TRUE(boxes.Answer(Action(DevRewardBoxes::RegularBoxId, ActionChoice::Collect), reply));
    EXPECT_EQ(std::vector<std::int32_t>(reply.deleted().begin(), reply.deleted().end()), std::vector<std::int32_t>{DevRewardBoxes::RegularBoxId});
    EXPECT_EQ(wallet.Count(ItemType::coins), 2520);
    EXPECT_EQ(wallet.Count(ItemType::energy), 60);
    reply = List();
    ASSERT_TRUE(boxes.Answer(Action(DevRewardBoxes::RegularBoxId, ActionChoice::Collect), reply));
    EXPECT_EQ(reply.deleted_size(), 0);
    EXPECT_EQ(wallet.Count(ItemType::coins), 2520) << "paid once";
    EXPECT_FALSE(boxes.Answer(Action(DevRewardBoxes::SurveyBoxId, ActionChoice::Default), reply));

    list = List();
    boxes.AddInitialState(list);
    ASSERT_EQ(list.changed_size(), 1);
    EXPECT_EQ(list.changed(0).id(), DevRewardBoxes::SurveyBoxId);
}

// The tutorial's item: a completion of the active step makes the next one active, any other step
// is refused and the item sent as it stands (the last step cannot be completed, only finished);
// the finish removes the item for good.
TEST(DevTutorialTest, CompletionsMoveTheStepOnAndTheFinishRemovesTheItem) {
    Engine::Log::SetEcho(false);
    DevTutorial tutorial(true, 1);
    MsgItems::ItemList list = List();
    tutorial.AddInitialState(list);
    ASSERT_EQ(list.changed_size(), 1);
    EXPECT_EQ(list.changed(0).num1(), 1);

    const struct {
        std::int32_t completed;
        std::int32_t stepAfter;
    } cases[] = {{2, 1}, {1, 2}, {1, 2}, {2, 3}, {3, 3}};
    for (const auto& c : cases) {
        MsgItems::ItemList reply = List();
        ASSERT_TRUE(tutorial.Answer(Action(DevTutorial::ItemId, ActionChoice::Activate, c.completed), reply));
        ASSERT_EQ(reply.changed_size(), 1) << c.completed;
        EXPECT_EQ(reply.changed(0).num1(), c.stepAfter) << c.completed;
    }
    MsgItems::ItemList reply = List();
    ASSERT_TRUE(tutorial.Answer(Action(DevTutorial::ItemId, ActionChoice::MarkRead), reply));
    EXPECT_EQ(std::vector<std::int32_t>(reply.deleted().begin(), reply.deleted().end()), std::vector<std::int32_t>{DevTutorial::ItemId});
    EXPECT_TRUE(tutorial.Finished());
    EXPECT_FALSE(tutorial.Answer(Action(DevTutorial::ItemId, ActionChoice::MarkRead), reply));
    list = List();
    tutorial.AddInitialState(list);
    EXPECT_EQ(list.changed_size(), 0) << "finished: the next log-in sends none";

    DevTutorial off(false);
    off.AddInitialState(list);
    EXPECT_EQ(list.changed_size(), 0);
}

}  // namespace
