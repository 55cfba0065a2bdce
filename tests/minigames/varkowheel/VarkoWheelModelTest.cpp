// The prize wheel's model over the scripted link: the chain, the current roulette, the free-roll
// timer, the activity and destroy events, the win and the actions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/features/IHints.h"
#include "core/timers/Timers.h"
#include "minigames/varkowheel/VarkoWheelActor.h"
#include "tests/support/client/ItemsFixture.h"

namespace VarkoTest {
namespace {

using Varko::VarkoWheel::VarkoWheelActor;

// Runs one actor against messages sent through the scripted client. Members are built before the
// constructor body runs, so the actor already exists when the item types and the shared roulettes
// arrive.
class VarkoWheelModelTest : public MinigameItemsTest {
protected:
    VarkoWheelModelTest() {
        // State 5602 turns "active" on and 5600 turns "disabled" on; the second Flag of each pair
        // gives the value for other states, so 5601 has both off.
        Start({TypeDescriptor(ItemType::varkoWheel, ItemClass::varkoWheel).Flag("active", true, 5602).Flag("active", false)
                   .Flag("disabled", true, 5600).Flag("disabled", false)});
        SendShared([](SharedConfig& shared) {
            for (int roulette = 0; roulette < 3; ++roulette) {
                auto* wheel = shared.add_varko_wheel();
                for (int sector = 0; sector < 4; ++sector) {
                    auto* item = wheel->add_sector()->mutable_item();
                    item->set_packed_type(static_cast<std::int32_t>(ItemType::coins));
                    // The numbers are all different, so a wrong roulette or sector shows in the
                    // value: roulette 2, sector 0 holds 100 * (2 + 1) + 0 = 300.
                    item->set_num(100 * (roulette + 1) + sector);
                }
            }
        });
    }

    // Item id 9 is used again on each call, so a later call changes the same wheel instead of
    // adding another.
    void SendWheel(std::int32_t index, std::int64_t num3, std::int32_t state = 5602) {
        Send([&](ItemList& list) {
            auto& record = Record(list, 9, ItemType::varkoWheel);
            record.set_num1(index);
            record.set_num3(num3);
            record.set_state(state);
        });
    }

    // Declared before the actor so that it is built first and outlives it.
    Varko::Core::Timers timers;
    VarkoWheelActor actor{client, timers};
};

TEST_F(VarkoWheelModelTest, TheChainNamesTheCurrentRouletteByTheItemsFirstNumber) {
    EXPECT_EQ(actor.RouletteIndex(), VarkoWheelActor::kNoIndex) << "no wheel item yet";
    EXPECT_EQ(actor.CurrentRoulette(), nullptr);
    SendWheel(2, 0);
    ASSERT_EQ(actor.RouletteChain().size(), 3U);
    ASSERT_NE(actor.CurrentRoulette(), nullptr);
    EXPECT_EQ((*actor.CurrentRoulette())[0]->Item()->Num(), 300'000) << "coins in thousands";
    EXPECT_EQ((*actor.CurrentRoulette())[4], nullptr);
    EXPECT_TRUE(Logged("VarkoWheel #2 Active=True CanRoll=True"));
    // The roulettes have the indices 0 to 2, so 3 lies just past the end and -1 just before the
    // start. Neither is clamped: both leave no current roulette.
    SendWheel(3, 0);
    EXPECT_FALSE(actor.IsValidRoulette());
    EXPECT_EQ(actor.CurrentRoulette(), nullptr);
    SendWheel(-1, 0);
    EXPECT_EQ(actor.CurrentRoulette(), nullptr);
}

TEST_F(VarkoWheelModelTest, TheFreeRollTimerFollowsTheThirdNumber) {
    const std::int64_t later = client.TimeContext().SystemTime() + 90'000;
    SendWheel(0, later);
    EXPECT_TRUE(actor.IsTimer());
    EXPECT_TRUE(timers.Contains("VarkoWheelTimer_9"));
    // The tolerance of 2 s leaves room for time that passes between reading the clock and asking
    // the timer.
    EXPECT_NEAR(static_cast<double>(timers.GetTimeRestMs("VarkoWheelTimer_9")), 90'000, 2'000);
    SendWheel(0, 0);
    EXPECT_FALSE(actor.IsTimer());
    EXPECT_FALSE(timers.Contains("VarkoWheelTimer_9"));
}

TEST_F(VarkoWheelModelTest, ActivityChangesAloneAndRemovalEndsWithTheDestroyEvent) {
    std::vector<std::string> events;
    actor.ActivityChangeEvent.Subscribe([&](VarkoWheelActor& a) { events.push_back(a.IsActive() ? "on" : "off"); });
    actor.UpdateEvent.Subscribe([&](VarkoWheelActor&) { events.push_back("update"); });
    actor.CreateAspectEvent.Subscribe([&](VarkoWheelActor&) { events.push_back("create"); });
    // Inside the destroy event the aspect must already be invalid; if it were not, "destroy?"
    // would land in the list and fail the comparison.
    actor.DestroyAspectEvent.Subscribe([&](VarkoWheelActor& a) { events.push_back(a.IsValidAspect() ? "destroy?" : "destroy"); });
    SendWheel(0, 0);
    SendWheel(1, 0);  // still active: no activity change
    SendWheel(1, 0, 5600);  // switched off
    SendWheel(1, 0, 5601);
    RemoveItem(9);
    // Activity is reported before the create or update event of the same message. State 5601
    // brings "on" back although its "active" flag is off, so activity here means not disabled. The
    // removal gives "off" and "destroy" with no update between them.
    EXPECT_EQ(events, (std::vector<std::string>{"on", "create", "update", "update", "off", "update", "on", "update", "off",
                                                "destroy"}));
    EXPECT_EQ(actor.RouletteIndex(), VarkoWheelActor::kNoIndex);
}

TEST_F(VarkoWheelModelTest, AWinIsKnownBeforeTheUpdateAndRollsAreActions) {
    SendWheel(0, 0);
    std::vector<std::string> order;
    actor.WinSectorChangedEvent.Subscribe([&](VarkoWheelActor&) { order.push_back("win"); });
    actor.UpdateEvent.Subscribe([&](VarkoWheelActor&) { order.push_back("update"); });
    // The win and the wheel's new index travel in one message, so the recorded order shows which
    // of the two the actor handles first.
    Send([](ItemList& list) {
        auto* n = list.add_notifies();
        n->set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::VarkoWheel));
        n->set_arg1(3);
        // The item type is packed above the low 18 bits, with 5 in the bits below.
        n->set_item((static_cast<std::int32_t>(ItemType::coins) << 18) | 5);
        Record(list, 9, ItemType::varkoWheel).set_num1(1);
    });
    EXPECT_EQ(order, (std::vector<std::string>{"win", "update"})) << "the win comes before the chain moves on";
    EXPECT_EQ(actor.CurrentWinSectorId(), 3);
    EXPECT_EQ(actor.RouletteIndex(), 1);
    EXPECT_TRUE(Logged("VarkoWheel sector 3 => "));

    actor.Roll();
    actor.AdWatched();
    using Choice = BrisenKovald::Enums::ActionChoice;
    EXPECT_EQ(SentActions(), (std::vector<SentAction>{{9, static_cast<std::int32_t>(Choice::Activate), 0},
                                                      {9, static_cast<std::int32_t>(Choice::Default), 0}}));
}

TEST_F(VarkoWheelModelTest, ARollCostOfTypeOrCountZeroExpectsNoPayment) {
    for (const auto& [type, num, expected] : {std::tuple{2, 10, true}, std::tuple{0, 10, false}, std::tuple{2, 0, false}}) {
        // Labels a failure with the case that caused it: 210, 10 or 200 for the three tuples.
        SCOPED_TRACE(type * 100 + num);
        // C++17 lambdas cannot capture structured bindings directly, hence the init captures for
        // type and num.
        Send([&, type = type, num = num](ItemList& list) {
            auto& record = Record(list, 9, ItemType::varkoWheel);
            NamedInt(record, "priceType", type);
            NamedInt(record, "priceNum", num);
            NamedInt(record, "advNeed", 2);
        });
        EXPECT_EQ(actor.WaitPayment(), expected);
        // The advert count is 2 in each case, so waiting for an advert does not depend on the
        // price.
        EXPECT_TRUE(actor.WaitAd());
    }
}

}  // namespace
}  // namespace VarkoTest
