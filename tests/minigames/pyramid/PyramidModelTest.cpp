// The friends pyramid's model over the scripted link: the register rewards, the friends and their
// stamps, the notification, and the screen's per-friend state, action and order.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/timers/Timestamps.h"
#include "minigames/pyramid/PyramidController.h"
#include "minigames/pyramid/PyramidFriendAspect.h"
#include "minigames/pyramid/PyramidFriendInfo.h"
#include "tests/support/client/ItemDescriptors.h"
#include "tests/support/client/ItemsFixture.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ActionChoice;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Enums::NotificationType;
using BrisenKovald::Server::ItemOrBonus;
using BrisenKovald::Server::ItemUnit;
using Varko::Pyramid::PyramidController;
using Varko::Pyramid::PyramidFriendAspect;
using Varko::Pyramid::PyramidFriendInfo;
using Varko::Pyramid::PyramidFriendState;

// The descriptor in StartPyramid turns "active" off for this state, and SendFriend puts an
// inactive friend into it, so both must use the same value.
constexpr std::int32_t kPassive = 4902;

// Puts the type above bit 18 and the number in the 18 bits below, so `num` has to stay within 0 to
// 262143 or it would change the type. A type of value 2 with num 3 packs to 2 * 262144 + 3 =
// 524291. Coins are packed in thousands: Packed(coins, 100) is read back as 100000 coins, while
// energy and shields keep their number.
constexpr std::int32_t Packed(ItemType type, std::int32_t num) { return (static_cast<std::int32_t>(type) << 18) | num; }

// Takes whole coins, unlike Packed: the reward packed as 100 is compared with Coins(100'000).
ItemOrBonus Coins(std::int64_t count) { return ItemOrBonus(ItemUnit::FromCount(ItemType::coins, std::nullopt, count), std::nullopt); }
ItemOrBonus Shields(std::int64_t count) { return ItemOrBonus(ItemUnit::FromCount(ItemType::shield, std::nullopt, count), std::nullopt); }

// Rewards are compared through their texts, so a difference in type, count or order fails the
// check and the failure prints readable entries.
std::vector<std::string> Texts(const std::vector<ItemOrBonus>& rewards) {
    std::vector<std::string> texts;
    for (const auto& reward : rewards) texts.push_back(reward.ToString());
    return texts;
}

TEST(PyramidRewardsTest, AdvancedRewardsAreTheUnmatchedEntriesThenTheExcess) {
    struct Case {
        const char* name;
        std::vector<ItemOrBonus> base;
        std::vector<ItemOrBonus> full;
        std::vector<ItemOrBonus> expected;
    };
    // In the first case the coins match by type and leave 300 - 100 = 200, which goes behind the
    // unmatched shield although coins come first in the full list. An excess of zero or less adds
    // no entry. An EMPTY base entry matches nothing, so all 300 coins remain.
    const Case cases[] = {
        {"more coins and a shield", {Coins(100)}, {Coins(300), Shields(1)}, {Shields(1), Coins(200)}},
        {"equal lists", {Coins(100)}, {Coins(100)}, {}},
        {"fewer coins than the base", {Coins(100)}, {Coins(50)}, {}},
        {"an empty base", {ItemOrBonus::EMPTY}, {Coins(300)}, {Coins(300)}},
        {"no full list", {Coins(100)}, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Texts(PyramidController::CalculateAdvancedRewards(c.base, c.full)), Texts(c.expected)) << c.name;
    }
}

class PyramidModelTest : public MinigameItemsTest {
protected:
    // Has to run before a test sends any item, since it describes both item types to the client. A
    // friend counts as active in every state but kPassive.
    void StartPyramid() {
        Start({TypeDescriptor(ItemType::pyramidController, ItemClass::pyramid),
               TypeDescriptor(ItemType::pyramidFriend, ItemClass::pyramidFriend).Flag("active", false, kPassive).Flag("active", true)});
    }

    // The defaults describe an idle, active friend of tier 0. `bonusCoins` is in thousands, with 0
    // for no bonus, and `invite` holds Packed values. Tests fill it with designated initializers,
    // which must follow the order of these fields.
    struct Friend {
        std::int32_t id;
        std::int64_t userId;
        std::int32_t tier = 0;
        std::int64_t lastSeen = 0;
        std::int32_t bonusCoins = 0;
        std::vector<std::int32_t> invite;
        bool active = true;
    };

    // Sends the whole friend as one list. The level is fixed at 3, which the log line and the
    // level checks below rely on.
    void SendFriend(const Friend& f) {
        Send([&](ItemList& list) {
            auto& record = Record(list, f.id, ItemType::pyramidFriend);
            record.set_num3(f.userId);
            record.set_num4(f.lastSeen);
            if (!f.active) record.set_state(kPassive);
            NamedInt(record, "level", 3);
            NamedInt(record, "subLevel", f.tier);
            // With no bonus both reward fields stay out of the record, and the friend's bonus then
            // reads as empty.
            if (f.bonusCoins != 0) {
                NamedInt(record, "rewardType", static_cast<std::int32_t>(ItemType::coins));
                NamedInt(record, "rewardNum", f.bonusCoins);
            }
            for (const std::int32_t reward : f.invite) record.add_nums(reward);
        });
    }

    // Gives null when the aspect is of another type. The tests use the result unchecked, so the
    // friend must have been sent first and not yet removed.
    [[nodiscard]] PyramidFriendAspect* FriendAspect(std::int32_t id) const {
        return dynamic_cast<PyramidFriendAspect*>(client.FindAspectOrNull(id));
    }

    // Declared before `pyramid`, which receives it in its constructor; members are destroyed in
    // reverse order, so the controller also goes first.
    Varko::Core::Timestamps timestamps{client.TimeContext()};
    PyramidController pyramid{timestamps, client, nullptr};
};

TEST_F(PyramidModelTest, PyramidItemSetsTheRegisterRewardsAndTheIntro) {
    StartPyramid();
    EXPECT_TRUE(pyramid.RegisterReward().empty());
    int updates = 0;
    // Subscribed only after StartPyramid, so the count covers the pyramid item alone.
    pyramid.EvUpdateState.Subscribe([&] { ++updates; });

    // num2 carries the base reward, the nums list the full reward, and the bit the intro.
    Send([](ItemList& list) {
        auto& record = Record(list, 1, ItemType::pyramidController);
        record.set_num2(Packed(ItemType::coins, 100));
        record.add_nums(Packed(ItemType::coins, 300));
        record.add_nums(Packed(ItemType::shield, 1));
        record.set_bit(true);
    });
    // One list gives one update, however many of the item's fields it fills.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Texts(pyramid.RegisterReward()), Texts({Coins(100'000)}));
    EXPECT_EQ(Texts(pyramid.AdvancedRegisterReward()), Texts({Shields(1), Coins(200'000)}));
    EXPECT_TRUE(pyramid.ShowIntro());

    // An empty base reward is still the one entry.
    Send([](ItemList& list) { Record(list, 1, ItemType::pyramidController); });
    EXPECT_EQ(Texts(pyramid.RegisterReward()), Texts({ItemOrBonus::EMPTY}));
    // The second record sets neither the list nor the bit, and nothing of the first one lingers:
    // the advanced reward and the intro are both gone.
    EXPECT_TRUE(pyramid.AdvancedRegisterReward().empty());
    EXPECT_FALSE(pyramid.ShowIntro());
}

TEST_F(PyramidModelTest, FriendsKeepTheirStampsCountsAndTiers) {
    StartPyramid();
    std::vector<std::string> events;
    pyramid.EvUpdated.Subscribe([&](PyramidFriendAspect& aspect, bool removed) {
        events.push_back(std::to_string(aspect.UserId()) + (removed ? " removed" : " updated"));
    });
    // One minute before the server's clock, in milliseconds. The check below asks for at least
    // 60'000 because the clock may have moved on since.
    const std::int64_t seen = client.TimeContext().SystemTime() - 60'000;
    SendFriend({.id = 10, .userId = 501, .tier = 0, .lastSeen = seen});
    SendFriend({.id = 11, .userId = 502, .tier = 1, .bonusCoins = 5});
    SendFriend({.id = 12, .userId = 503, .tier = 0, .invite = {Packed(ItemType::energy, 3)}});

    ASSERT_EQ(pyramid.Friends().size(), 3u);
    // The first tier is tier 0, so user 502 of tier 1 is left out.
    EXPECT_EQ(pyramid.FirstTierFriendIds(), (std::vector<std::int64_t>{501, 503}));
    // Friend 11 counts for its coins and friend 12 for its invite reward; friend 10 has neither.
    EXPECT_EQ(pyramid.BonusCount(), 2);
    // The stamp is named after the item id, 10, and not after the user id, 501.
    EXPECT_EQ(FriendAspect(10)->TimestampId(), "PyramidFriendAspect_10");
    EXPECT_GE(timestamps.TimePastMs("PyramidFriendAspect_10"), 60'000);
    EXPECT_TRUE(Logged("[PyramidFriendAspect][503] Level 3. Bonus Empty. Has 1 rewards. First is Item(energy, 3)"));
    // Each creation and its first update are announced.
    EXPECT_EQ(events.size(), 6u);

    events.clear();
    RemoveItem(10);
    EXPECT_EQ(events, std::vector<std::string>{"501 removed"});
    // The stamp goes with its friend, and a missing stamp reads as 0 ms past.
    EXPECT_EQ(timestamps.TimePastMs("PyramidFriendAspect_10"), 0);
    EXPECT_EQ(pyramid.FirstTierFriendIds(), (std::vector<std::int64_t>{503}));
}

TEST_F(PyramidModelTest, RemovingAnUnknownFriendIsLoggedAndStillAnnounced) {
    StartPyramid();
    SendFriend({.id = 10, .userId = 501, .tier = 2});
    // This takes the friend out of the controller's list while the client still holds the item, so
    // the later RemoveItem reaches the controller for a friend it no longer lists.
    pyramid.OnFriendRemove(FriendAspect(10));  // out of the list before the server removes it
    int removals = 0;
    // Subscribed after the direct call above, so only the removal by the server is counted.
    pyramid.EvUpdated.Subscribe([&](PyramidFriendAspect&, bool removed) { removals += removed ? 1 : 0; });

    RemoveItem(10);
    EXPECT_EQ(removals, 1);
    // The number logged matches the friend's tier, 2, and neither its item id nor its user id.
    EXPECT_TRUE(Logged("[PyramidController] [OnRemoveEntry] Unknown friend: 2"));
    EXPECT_TRUE(pyramid.Friends().empty());
}

TEST_F(PyramidModelTest, NotificationCarriesItsUnitOnlyWithACount) {
    StartPyramid();
    std::vector<std::string> bonuses;
    pyramid.EvBonus.Subscribe([&](std::int64_t user, const std::optional<ItemUnit>& unit) {
        bonuses.push_back(std::to_string(user) + " " + (unit ? unit->ToString() : "none"));
    });
    const auto notify = [&](NotificationType type, std::int32_t item, std::int32_t count) {
        Send([&](ItemList& list) {
            auto* n = list.add_notifies();
            n->set_notification_type(static_cast<std::int32_t>(type));
            n->set_item(item);
            n->set_arg1(count);
            // Too large for 32 bits, so a user id cut short on its way would show in the texts.
            n->set_arg5(9'000'000'001);
        });
    };
    // Four notifications give three events. A count of 0 or an item of 0 still announces the user,
    // but without a unit; a notification of another type announces nothing.
    notify(NotificationType::Pyramid, static_cast<std::int32_t>(ItemType::energy), 4);
    notify(NotificationType::Pyramid, static_cast<std::int32_t>(ItemType::energy), 0);
    notify(NotificationType::Pyramid, 0, 4);
    notify(NotificationType::VarkoBoxOpened, static_cast<std::int32_t>(ItemType::energy), 4);
    EXPECT_EQ(bonuses, (std::vector<std::string>{"9000000001 (energy, 4)", "9000000001 none", "9000000001 none"}));
}

TEST_F(PyramidModelTest, FriendStateDecidesTheRewardShownAndTheActionSent) {
    StartPyramid();
    // Has both a bonus and invite rewards: the invite wins, so the state is New and the reward
    // shown is the first of the list, energy 3.
    SendFriend({.id = 10, .userId = 501, .bonusCoins = 5, .invite = {Packed(ItemType::energy, 3), Packed(ItemType::coins, 1)}});
    SendFriend({.id = 11, .userId = 502, .bonusCoins = 5});
    SendFriend({.id = 12, .userId = 503});
    SendFriend({.id = 13, .userId = 504, .active = false});

    struct Case {
        std::int32_t id;
        PyramidFriendState state;
        std::string bonus;
        std::optional<ActionChoice> action;
    };
    const Case cases[] = {
        {10, PyramidFriendState::New, "Item(energy, 3)", ActionChoice::MarkRead},
        {11, PyramidFriendState::Bonus, "Item(coins, 5000)", ActionChoice::Collect},
        {12, PyramidFriendState::Idle, ItemOrBonus::EMPTY.ToString(), std::nullopt},
        {13, PyramidFriendState::Inactive, ItemOrBonus::EMPTY.ToString(), ActionChoice::Activate},
    };
    // Collects the actions in the order of the cases; the idle friend adds none.
    std::vector<SentAction> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        PyramidFriendInfo info(FriendAspect(c.id));
        EXPECT_EQ(info.State(), c.state);
        EXPECT_EQ(info.Bonus().ToString(), c.bonus);
        EXPECT_EQ(info.Level(), 3);
        EXPECT_EQ(info.Collectable(), c.state == PyramidFriendState::New || c.state == PyramidFriendState::Bonus);
        // Starts the wait even for the idle friend, which sends nothing. While it waits, a friend
        // is not collectable whatever its state.
        info.Action();
        EXPECT_TRUE(info.WaitUpdate());
        EXPECT_FALSE(info.Collectable());
        if (c.action) expected.push_back({c.id, static_cast<std::int32_t>(*c.action), 0});
        // Ends the wait by itself here, with no new list from the server.
        info.UpdateState();
        EXPECT_FALSE(info.WaitUpdate());
    }
    EXPECT_EQ(SentActions(), expected);
}

TEST_F(PyramidModelTest, ListsPutNewThenBonusThenIdleAndTheGreaterBonusFirst) {
    StartPyramid();
    const std::int64_t now = client.TimeContext().SystemTime();
    SendFriend({.id = 10, .userId = 1, .lastSeen = now - 5'000});
    SendFriend({.id = 11, .userId = 2, .invite = {Packed(ItemType::energy, 3)}});
    SendFriend({.id = 12, .userId = 3, .bonusCoins = 20});
    SendFriend({.id = 13, .userId = 4, .bonusCoins = 50});
    SendFriend({.id = 14, .userId = 5, .lastSeen = now - 1'000});

    std::vector<PyramidFriendInfo> infos;
    for (PyramidFriendAspect* aspect : pyramid.Friends()) infos.emplace_back(aspect);
    // CompareTo is positive for the entry to show first. The strict "> 0" gives false for equal
    // entries, as std::sort requires.
    std::sort(infos.begin(), infos.end(), [](const auto& a, const auto& b) { return a.CompareTo(b) > 0; });
    std::vector<std::int64_t> order;
    // User 2 leads as New, then come the bonuses of 50 (user 4) and 20 (user 3), then the idle
    // users 5, seen 1 s ago, and 1, seen 5 s ago.
    for (const auto& info : infos) order.push_back(info.UserId());
    // The later stamp is the greater of two idle friends.
    EXPECT_EQ(order, (std::vector<std::int64_t>{2, 4, 3, 5, 1}));
}

}  // namespace
}  // namespace VarkoTest
