// The location reward windows in the composed client: the server's notifications and the map's
// tap open them from the base bundle's templates.

#include <gtest/gtest.h>

#include "core/counters/Counters.h"
#include "core/speedup/GameSpeedupController.h"
#include "game/config.pb.h"
#include "locations/map/GlobalMap.h"
#include "locations/map/rewards/AutoloccectTownRewardsPopup.h"
#include "locations/map/rewards/DefendedLocationBonusInfo.h"
#include "locations/map/rewards/NewLocationPrizePopup.h"
#include "peers/items/StateFlags.h"
#include "tests/game/GameTestFixture.h"
#include "tests/support/client/ItemDescriptors.h"
#include "widgets/items/ItemOrBonusView.h"

namespace VarkoTest {
namespace {

namespace MsgItems = com::brisenkovald::core::protocol::MsgItems;
using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Enums::NotificationType;
using BrisenKovald::Peers::StateFlags;

// Runs a composed client against a test peer and checks the windows that tell the player about
// location rewards. Each test sets the descriptors and the log-in items before StartGame, because
// the log-in uses them, then waits for the start before it sends anything more. Two windows are
// opened by a notification alone; the third is opened by a tap on the map, and its reward is paid
// in a second exchange with the peer. An exception in the log fails a test even when the window
// looks right.
class LocationRewardsWiringTest : public GameTest {
protected:
    // A location's record carries its state as flag bits, so its type descriptor has to describe
    // those flags as well. Describe works on the local descriptor's desc, and the finished
    // descriptor is returned by value.
    static TypeDescriptor WithStateFlags(ItemType type, ItemClass clazz) {
        TypeDescriptor descriptor(type, clazz);
        StateFlags::Describe(descriptor.desc);
        return descriptor;
    }

};

TEST_F(LocationRewardsWiringTest, TheOpeningGiftsOfANewLocationOpenThePrizeWindow) {
    descriptors = Descriptors({WithStateFlags(ItemType::fieldLocation, ItemClass::fieldLocation)});
    // The record sets no num1, which protobuf then reads as 0, so item 1 stands for location 0.
    // That is the location the notification names in arg1.
    initialItems = [](MsgItems::ItemList& list) { Record(list, 1, ItemType::fieldLocation).set_state(StateFlags{.active = true}.State()); };
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Started(); })) << Dump();
    MsgItems::ItemList list;
    auto* notify = list.add_notifies();
    notify->set_notification_type(static_cast<std::int32_t>(NotificationType::LocationInitial));
    notify->set_arg1(0);
    // The gifts are flat pairs of type and amount: coins 300, then energy 20. Four arguments
    // therefore give two prizes, and the order of the pairs matters because the window lists them
    // from the last to the first.
    for (const std::int32_t arg : {static_cast<std::int32_t>(ItemType::coins), 300, static_cast<std::int32_t>(ItemType::energy), 20}) {
        notify->add_args(arg);
    }
    peer->Send(list);
    ASSERT_TRUE(RunUntil([] { return FindLive<Varko::Locations::NewLocationPrizePopup>() != nullptr; })) << Dump();
    const auto& prizes = FindLive<Varko::Locations::NewLocationPrizePopup>()->PrizePics();
    ASSERT_EQ(prizes.size(), 2U);
    EXPECT_EQ(prizes.front()->ItemOrBonus()->ItemType(), ItemType::energy) << "the last gift first";
    EXPECT_EQ(Context().GetCounters().GetValue(Varko::Core::CounterID::NumPrizePopups), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

TEST_F(LocationRewardsWiringTest, TheRewardsOfEveryLocationCollectedAtOnceOpenTheAutoCollectWindow) {
    descriptors = Descriptors({WithStateFlags(ItemType::fieldLocation, ItemClass::fieldLocation)});
    initialItems = [](MsgItems::ItemList& list) { Record(list, 1, ItemType::fieldLocation).set_state(StateFlags{.active = true}.State()); };
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Started(); })) << Dump();
    // One integer holds a whole reward: the item type above bit 18 and the amount in the low 18
    // bits. Here the amount is 120; one of 262144 or more would spill into the type.
    const std::int32_t coins = (static_cast<std::int32_t>(ItemType::coins) << 18) | 120;
    MsgItems::ItemList list;
    auto* notify = list.add_notifies();
    notify->set_notification_type(static_cast<std::int32_t>(NotificationType::LocationDefenceBonusAll));
    notify->set_arg1(1);
    for (const std::int32_t arg : {coins, 0, coins, 0}) notify->add_args(arg);
    peer->Send(list);
    ASSERT_TRUE(RunUntil([] { return FindLive<Varko::Locations::AutoloccectTownRewardsPopup>() != nullptr; })) << Dump();
    auto* popup = FindLive<Varko::Locations::AutoloccectTownRewardsPopup>();
    // Both non-zero arguments are the same coins reward, and the window shows a single view for
    // them, not one for each.
    ASSERT_EQ(popup->RewardViews().size(), 1U);
    // The tap during the rows goes through the context's speed-up controller.
    popup->OnBackClick();
    EXPECT_FLOAT_EQ(Context().GameSpeedupController().ExternalSpeedupFactor(), popup->FastSpeedScale());
    // The faster speed lasts only until the first animation is done. The factor must then be back
    // at 1, since the controller belongs to the whole context and not to this window.
    ASSERT_TRUE(RunUntil([&] { return popup->FirstAnimDone(); })) << Dump();
    EXPECT_FLOAT_EQ(Context().GameSpeedupController().ExternalSpeedupFactor(), 1.0F);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// The dev player's first town: completed, its reward waiting. A tap on it opens the window with
// that reward; the back control takes it, and the paid reward flies before the window goes.
TEST_F(LocationRewardsWiringTest, ATapOnACompletedTownOpensItsDefendedWindowWhoseBackTakesTheReward) {
    descriptors = Descriptors({WithStateFlags(ItemType::fieldLocation, ItemClass::fieldLocation)});
    initialItems = [](MsgItems::ItemList& list) {
        auto& town = Record(list, 1, ItemType::fieldLocation);
        // The claim flag together with the set bit makes the town one whose tap opens the reward
        // window.
        town.set_state(StateFlags{.claim = true, .active = true}.State());
        town.set_bit(true);
        auto* reward = town.add_num();
        reward->set_id("reward");
        // The reward is packed as type and amount, here 50 coins, and is found under the name
        // "reward".
        reward->set_value((static_cast<std::int32_t>(ItemType::coins) << 18) | 50);
        auto* timeTo = town.add_long_();
        timeTo->set_id("timeTo");
        timeTo->set_value(1);
    };
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Logged("Gameplay loop started"); })) << Dump();
    com::brisenkovald::game::protocol::MsgConfig::SharedConfig shared;
    // The order of the names gives the location ids, so Harbour is location 0, the one that item 1
    // describes.
    for (const char* name : {"Harbour", "Jungle", "Volcano"}) shared.add_locations(name);
    peer->Send(shared);
    ASSERT_TRUE(RunUntil([] { return FindLive<Varko::Locations::GlobalMap>() != nullptr; })) << Dump();
    // Finding the map says only that the object exists, so a few frames run before the tap.
    for (int i = 0; i < 5; ++i) Frame();

    FindLive<Varko::Locations::GlobalMap>()->OnLocationClick("Harbour");
    ASSERT_TRUE(RunUntil([] { return FindLive<Varko::Locations::DefendedLocationBonusInfo>() != nullptr; })) << Dump();
    auto* window = FindLive<Varko::Locations::DefendedLocationBonusInfo>();
    for (int i = 0; i < 10; ++i) Frame();
    ASSERT_NE(window->baseBonus->ItemOrBonus(), nullptr);
    EXPECT_EQ(window->baseBonus->ItemOrBonus()->ItemType(), ItemType::coins) << "the location's reward";
    EXPECT_EQ(Context().GetCounters().GetValue(Varko::Core::CounterID::NumLocationUpgradeWindows), 1);

    window->OnBackClick();
    // Searches everything the peer has received so far. The cast gives null for other kinds of
    // message, and both the item and the choice must match, so an action on another item doesn't
    // count.
    const auto collected = [&] {
        for (const auto& message : peer->received) {
            const auto* action = dynamic_cast<const MsgItems::ApplyAction*>(message.get());
            if (action != nullptr && action->item() == 1 && action->choice() == static_cast<std::int32_t>(BrisenKovald::Enums::ActionChoice::Collect)) {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(RunUntil(collected)) << Dump();
    MsgItems::ItemList paid;
    auto* notify = paid.add_notifies();
    // This notification carries its reward unpacked, the type in item and the amount in arg2. The
    // 50 sent here appears as 50000 in the log line expected below.
    notify->set_notification_type(static_cast<std::int32_t>(NotificationType::LocationDefenceBonus));
    notify->set_item(static_cast<std::int32_t>(ItemType::coins));
    notify->set_arg2(50);
    peer->Send(paid);
    // The scene is searched again on each pass instead of using the window pointer, which is no
    // longer valid once the window has been destroyed.
    ASSERT_TRUE(RunUntil([] { return FindLive<Varko::Locations::DefendedLocationBonusInfo>() == nullptr; })) << Dump();
    EXPECT_TRUE(Logged("[LocationManager] [HandleNotifications] [LocationDefenceBonus] Lid=0 => (coins, 50000) + []")) << Dump();
    EXPECT_EQ(Context().GetCounters().GetValue(Varko::Core::CounterID::NumLocationUpgradeWindows), 0);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

}  // namespace
}  // namespace VarkoTest
