// The attack controller over the scripted link, frame by frame: the target field and the start,
// the queued navigation, the shot result patched into the field and handed over with the item
// update, the end and the cancel, and the item actions.

#include <gtest/gtest.h>

#include "core/actions/ActionQueue.h"
#include "locations/attack/ActionAttack.h"

#include "tests/locations/attack/MinigameFixture.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::NotificationType;
using Varko::Core::CounterID;
using Varko::Locations::ActionAttack;
using Varko::Locations::AttackShotResult;
using Varko::Locations::FieldItemPosition;
using AttackInfo = com::brisenkovald::game::protocol::MsgActionShared::AttackInfo;

constexpr std::int32_t kItem = 50;
constexpr std::int64_t kTarget = 9001;

class ActionAttackTest : public MinigameTest {
protected:
    // Returns the item inside the list, so a test can still change it before Send. The two percent
    // entries come out of the controller as Bonuses {50, 100}.
    LocItems::Item& AttackItem(LocItems::ItemList& list, StateFlags flags, std::int64_t target = kTarget) {
        LocItems::Item& item = Add(list, kItem, kAttackType, flags);
        item.set_num3(target);
        Named(item, "bet", 3);
        Named(item, "shots", 3);
        Named(item, "advBonusInPercent0", 50);
        Named(item, "advBonusInPercent1", 100);
        return item;
    }
    // The item goes first: attack info received with no item leaves the controller inactive, as
    // the last test shows. The levels {2, 3} are ordered by zero-based index, so index 1 is
    // position 2 with level 3.
    void Started() {
        auto list = List();
        AttackItem(*list, {.active = true});
        Send(list);
        Receive(TargetInfo<AttackInfo>(1, {2, 3}));
    }

    // Declared before attack, which takes it in its constructor: members are built in this order
    // and destroyed in reverse.
    Varko::Core::ActionQueue queue{context.counters};
    ActionAttack attack{context.counters, client, users, queue, navigation, journal};
};

TEST_F(ActionAttackTest, AttackInfoStartsTheAttackAndQueuesOneNavigationAtAQuietMoment) {
    int started = 0;
    attack.Started.Subscribe([&] { ++started; });
    Started();
    ASSERT_TRUE(attack.Active);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(attack.LocationId(), 1);
    ASSERT_EQ(attack.FieldItems.size(), 2U);
    EXPECT_EQ(attack.FieldItems[1].Position, FieldItemPosition{2});
    EXPECT_EQ(attack.FieldItems[1].DecorMask.value, 1);
    EXPECT_FALSE(attack.FieldItems[1].FadeOut);
    EXPECT_EQ(attack.Bonuses, (std::vector<std::int32_t>{50, 100}));
    EXPECT_EQ(users.asked, (std::vector<std::int64_t>{kTarget}));
    EXPECT_EQ(Counter(CounterID::NumPendingMinigames), 1);

    // The open pop-up holds the navigation back but does not drop it: once the counter is down
    // again, a bump and a frame carry it out, and the pending count falls from 1 to 0.
    context.counters.Increment(CounterID::NumActivePopUps, 1);
    queue.Bump();
    EXPECT_TRUE(navigation.attacks.empty()) << "waits while a pop-up is open";
    context.counters.Decrement(CounterID::NumActivePopUps, 1);
    queue.Bump();
    Frame();
    EXPECT_EQ(navigation.attacks, (std::vector<bool>{true}));
    EXPECT_EQ(Counter(CounterID::NumPendingMinigames), 0);

    // A switch of target under a running attack replaces the screen; one active minigame allowed.
    auto list = List();
    // The new target id alone makes the controller inactive, before any attack info for that
    // target has arrived. The navigation that follows is recorded with false where the first had
    // true.
    AttackItem(*list, {.active = true}, kTarget + 1);
    Send(list);
    EXPECT_FALSE(attack.Active);
    Receive(TargetInfo<AttackInfo>(2, {1}));
    context.counters.Increment(CounterID::NumActiveMinigames, 1);
    queue.Bump();
    Frame();
    EXPECT_EQ(navigation.attacks, (std::vector<bool>{true, false}));
}

TEST_F(ActionAttackTest, AShotResultPatchesTheFieldAndReachesTheScreenWithTheItemUpdate) {
    Started();
    std::vector<AttackShotResult> results;
    attack.ResultRecieved.Subscribe([&](const auto& result, const auto&, const auto&) { results.push_back(result.shotResult); });
    auto list = List();
    // The two values are the new level and a decor mask, and arg2 is a zero-based index. Index 1
    // is position 2: its level goes from 3 to 5, and its mask 1 together with the reported 2 reads
    // 3.
    auto& notify = Notify(*list, NotificationType::ActionAttackResult, {5, 2});
    notify.set_arg1(static_cast<std::int32_t>(AttackShotResult::Shield));
    notify.set_arg2(1);
    notify.set_item(Packed(BrisenKovald::Enums::ItemType::coins, 0));
    notify.set_arg3(7);
    AttackItem(*list, {.active = true});
    Send(list);
    ASSERT_EQ(results, (std::vector<AttackShotResult>{AttackShotResult::Shield}));
    EXPECT_EQ(attack.LastResult.position, FieldItemPosition{2});
    EXPECT_EQ(attack.FieldItems[1].Level.value, 5);
    EXPECT_EQ(attack.FieldItems[1].DecorMask.value, 3);

    // An index matching no building still gives the result; the field is unchanged.
    auto missing = List();
    // The field has two buildings, so index 7 matches neither. The event still fires, which takes
    // the count to 2.
    Notify(*missing, NotificationType::ActionAttackResult, {1, 0}).set_arg2(7);
    AttackItem(*missing, {.active = true});
    Send(missing);
    EXPECT_EQ(results.size(), 2U);
    EXPECT_EQ(attack.FieldItems[1].Level.value, 5);

    // Shorter than its layout: logged and not taken.
    auto shortened = List();
    // One value where the layout has two. Index 0 itself is valid, so the length is what gets it
    // refused: the level stays 2 instead of becoming 4.
    Notify(*shortened, NotificationType::ActionAttackResult, {4}).set_arg2(0);
    AttackItem(*shortened, {.active = true});
    Send(shortened);
    EXPECT_EQ(results.size(), 2U);
    EXPECT_EQ(attack.FieldItems[0].Level.value, 2);
}

TEST_F(ActionAttackTest, RemovalEndsAnActiveAttackAndCancelsAnInactiveOne) {
    Started();
    int ended = 0;
    int canceled = 0;
    attack.Ended.Subscribe([&] { ++ended; });
    attack.Canceled.Subscribe([&] { ++canceled; });
    Remove(kItem);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(attack.Active);

    auto list = List();
    // No flag is set, so this item is not active and its removal takes the cancel path instead of
    // the end.
    AttackItem(*list, {});
    Send(list);
    // The tagged object is looked for only after a bump and a frame, so its removal need not
    // happen inside Remove.
    Engine::GameObject::Create("AttackFx")->SetTag(ActionAttack::EFFECT_TAG);
    Remove(kItem);
    EXPECT_EQ(canceled, 1);
    queue.Bump();
    Frame();
    EXPECT_EQ(Engine::GameObject::FindWithTag(ActionAttack::EFFECT_TAG), nullptr) << "the win effect goes";
}

// A target the server chose among the friends (the item's bit) is changed for another friend; a
// random one goes back to random.
TEST_F(ActionAttackTest, ARandomTargetOfAFriendAsksForAnotherFriend) {
    auto list = List();
    // The bit must be set before Send. Without it the same call sends choice 5, as the next test
    // checks.
    AttackItem(*list, {.active = true}).set_bit(true);
    Send(list);
    Receive(TargetInfo<AttackInfo>(1, {2, 3}));
    attack.SelectRandomTarget();
    const auto sent = SentOn(kItem);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].choice, static_cast<std::int32_t>(BrisenKovald::Enums::ActionChoice::Watched)) << "another friend";
}

TEST_F(ActionAttackTest, ActionsAndTheirGuards) {
    // No item has arrived yet, so these calls add nothing to the actions counted below, and the
    // getters fall back to a factor of 1 and an empty cost.
    attack.Attack(FieldItemPosition{2});
    attack.ConfirmAdvWasShown(true);
    EXPECT_TRUE(attack.RequestGuard()) << "set without an item too";
    EXPECT_EQ(attack.ChainFactor(), 1);
    EXPECT_TRUE(attack.AdvSkipCost().IsEmpty());
    Started();
    EXPECT_FALSE(attack.RequestGuard()) << "the update clears it";
    attack.Attack(FieldItemPosition{2});
    attack.SelectRandomTarget();
    attack.SelectFriend("fb-1", 77);
    attack.ConfirmAdvWasShown(false);
    EXPECT_FALSE(attack.RequestGuard());
    attack.BuySkipAds();
    EXPECT_TRUE(attack.RequestGuard());
    // Five calls were made with an item, but four actions are expected. Position 2 goes out as
    // index 1, and the friend goes out as a user id in arg3 and a name.
    const auto sent = SentOn(kItem);
    ASSERT_EQ(sent.size(), 4U);
    EXPECT_EQ(sent[0].choice, 2);
    EXPECT_EQ(sent[0].arg1, 1);
    EXPECT_EQ(sent[1].choice, 5) << "a random target: back to random";
    EXPECT_EQ(sent[2].choice, 4);
    EXPECT_EQ(sent[2].arg3, 77);
    EXPECT_EQ(sent[2].name, "fb-1");
    EXPECT_EQ(sent[3].choice, 0);
}

TEST_F(ActionAttackTest, AttackInfoWithoutAnItemAndAnAttackSufferedBecomeNoticesOnly) {
    Receive(TargetInfo<AttackInfo>(1, {2}));
    EXPECT_FALSE(attack.Active);
    EXPECT_EQ(Counter(CounterID::NumPendingMinigames), 0);
    auto list = List();
    auto& notify = Notify(*list, NotificationType::ActionAttackDamage);
    notify.set_arg5(4242);
    notify.set_arg1(1);
    Send(list);
    ASSERT_EQ(journal.notices.size(), 1U);
    EXPECT_EQ(journal.notices[0].aggressor, 4242);
    EXPECT_EQ(journal.notices[0].shotResult, 1);
}

}  // namespace
}  // namespace VarkoTest
