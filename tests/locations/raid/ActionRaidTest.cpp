// The raid controller over the scripted link: when a raid begins or is cancelled, the next target
// proposal, the field, the safe and finish notifications and the notices of raids suffered.

#include <gtest/gtest.h>

#include "core/features/ISortedEffect.h"

#include "core/actions/ActionQueue.h"
#include "locations/raid/ActionRaid.h"

#include "tests/locations/attack/MinigameFixture.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::NotificationType;
using Varko::Core::CounterID;
using Varko::Locations::ActionRaid;
using RaidInfo = com::brisenkovald::game::protocol::MsgActionShared::RaidInfo;

// One item id for the whole file, so repeated Raid calls update one raid and do not start others
// beside it.
constexpr std::int32_t kItem = 60;

class ActionRaidTest : public MinigameTest {
protected:
    void Raid(StateFlags flags, std::int64_t target = 5) {
        auto list = List();
        // num3 carries the target's user id. Add returns the record, so the field can be set in
        // the same statement.
        Add(*list, kItem, kRaidType, flags).set_num3(target);
        Send(list);
    }
    // A raid that has begun shows up in the counter of pending minigames, which is what the cases
    // below compare.
    [[nodiscard]] int Begun() const { return static_cast<int>(Counter(CounterID::NumPendingMinigames)); }

    // Declared above the raid, which takes the queue by reference and so has to be destroyed
    // before it.
    Varko::Core::ActionQueue queue{context.counters};
    int proposals = 0;
    // The callback counts proposals and ignores the aspect it is given, since the tests need only
    // the number.
    ActionRaid raid{context.counters, client, users, [this](Varko::Locations::ActionRaidAspect&) { ++proposals; },
                    queue, navigation, journal};
};

TEST_F(ActionRaidTest, TheItemsFlagsDecideWhenARaidBeginsOrIsCancelled) {
    struct Case {
        const char* name;
        // Sent one after the other to the same item, so a row describes a change of state and not
        // just a final state.
        std::vector<StateFlags> updates;
        int begun;
        bool canceled;
    };
    const Case cases[] = {
        {"created active", {{.active = true}}, 1, false},
        {"staying active begins once", {{.active = true}, {.active = true}}, 1, false},
        {"waiting, then active", {{.disabled = true}, {.active = true}}, 1, false},
        {"first claimable while inactive", {{.claim = true}}, 1, false},
        {"waiting, then neither", {{.disabled = true}, {}}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const StateFlags& flags : c.updates) Raid(flags);
        // The expected values are absolute. The clean-up at the end of each round therefore has to
        // bring the counter back to 0.
        EXPECT_EQ(Begun(), c.begun);
        EXPECT_EQ(LoggedStartingWith("[ActionRaid] [CancelRaid]"), c.canceled ? 1U : 0U);
        // With the item gone, the next case creates it anew. Otherwise its first update would
        // count as a change to the previous raid.
        Remove(kItem);
        // The navigation waits in the queue until Bump lets it run.
        queue.Bump();
        Frame();
        // The cancel lines are counted per case, so earlier ones must not be left in the log.
        log.entries.clear();
    }
    // Four of the five cases begin a raid; the cancelled one must not navigate.
    EXPECT_EQ(navigation.raids, 4) << "the queued navigations ran";
}

/// The raid's target avatar as the slot machine makes it: sorted by its own canvas.
class SortedAvatar final : public Engine::Component, public Varko::Features::ISortedEffect {
public:
    ENGINE_CLONEABLE(SortedAvatar)
    void ChangeSorting(std::string_view layer) override { layers.emplace_back(layer); }
    // Each requested layer in order, so a second lift would be noticed too.
    std::vector<std::string> layers;
};

// The raid's begin lifts the target avatar, which sorts by its canvas, to "FX3" by name.
TEST_F(ActionRaidTest, TheRaidsBeginLiftsTheTargetAvatarToFx3) {
    Engine::GameObject* avatar = Engine::GameObject::Create("RaidAvatar");
    // The raid finds the avatar by this tag, so the tagged object has to exist before the raid
    // begins.
    avatar->SetTag(ActionRaid::AVATAR_EFFECT_TAG);
    auto* sorted = avatar->AddComponent<SortedAvatar>();
    Raid({.active = true});
    queue.Bump();
    Frame();
    EXPECT_EQ(navigation.raids, 1);
    EXPECT_EQ(sorted->layers, std::vector<std::string>{"FX3"});
}

TEST_F(ActionRaidTest, ANewTargetIsProposedOnceAndTheFieldIsHalfTransparent) {
    Raid({.active = true}, 5);
    // The same target in a second update is no news and must not lead to another proposal.
    Raid({.active = true}, 5);
    EXPECT_EQ(proposals, 1);
    Raid({.active = true}, 6);
    EXPECT_EQ(proposals, 2);
    ASSERT_TRUE(raid.TargetOrNull);
    EXPECT_EQ(raid.TargetOrNull->Id(), 6);
    // The target's field arrives in a message of its own, after the item: location 2 with two
    // field items.
    Receive(TargetInfo<RaidInfo>(2, {1, 2}));
    EXPECT_EQ(raid.LocationId(), 2);
    ASSERT_EQ(raid.FieldItems.size(), 2U);
    EXPECT_TRUE(raid.FieldItems[0].FadeOut);
    Remove(kItem);
    // Without the item the raid falls back to neutral values, location 0 and a bet of 1.
    EXPECT_EQ(raid.LocationId(), 0);
    EXPECT_EQ(raid.Bet(), 1) << "without an aspect";
}

TEST_F(ActionRaidTest, SafesFinishAndRaidsSufferedBecomeEventsAndNotices) {
    Raid({.active = true});
    std::vector<bool> outcomes;
    // An outcome is optional: a safe with something in it gives a value, an empty safe gives none.
    raid.EvOnMoveResult.Subscribe([&](const auto& outcome) { outcomes.push_back(outcome.has_value()); });
    std::vector<std::int64_t> finished;
    raid.EvOnRaidFinished.Subscribe([&](const auto& stolen, std::int32_t, const auto&) { finished.push_back(stolen.Num()); });
    int empty = 0;
    raid.EvOnRaidEmpty.Subscribe([&] { ++empty; });

    // Another feature's notification is logged, not read.
    auto other = List();
    Notify(*other, NotificationType::CantSpend);
    Send(other);
    // The notification is logged under this prefix but raises no event.
    EXPECT_EQ(LoggedStartingWith("ActionRaid.HandleNotification"), 1U);
    EXPECT_TRUE(outcomes.empty());

    auto list = List();
    auto& hit = Notify(*list, NotificationType::ActionRaidResult);
    // The packed item names coins with amount 0; the number itself travels in arg1.
    hit.set_item(Packed(BrisenKovald::Enums::ItemType::coins, 0));
    hit.set_arg1(3);
    // The second result has no item and stands for an empty safe.
    Notify(*list, NotificationType::ActionRaidResult);
    auto& stolen = Notify(*list, NotificationType::ActionRaidFinish);
    stolen.set_item(Packed(BrisenKovald::Enums::ItemType::coins, 0));
    stolen.set_arg1(4);
    stolen.set_arg2(2);
    Send(list);
    EXPECT_EQ(outcomes, (std::vector<bool>{true, false}));
    // One line from the foreign notification and three from this batch make four.
    EXPECT_EQ(LoggedStartingWith("ActionRaid.HandleNotification"), 4U);
    ASSERT_EQ(finished.size(), 1U);
    // The packed amount was 0, so loot above zero has to come from the notification's arguments.
    EXPECT_GT(finished[0], 0);

    // A finish without loot cancels the effects and ends the screen without a result.
    Engine::GameObject::Create("RaidFx")->SetTag(ActionRaid::EFFECT_TAG);
    auto nothing = List();
    Notify(*nothing, NotificationType::ActionRaidFinish).set_arg1(0);
    Send(nothing);
    // The earlier finish is still the only one with loot; this one raises the event for an empty
    // raid.
    EXPECT_EQ(finished.size(), 1U);
    EXPECT_EQ(empty, 1);
    // The effects are expected to be gone once the queue has moved on and a frame has removed the
    // objects.
    queue.Bump();
    Frame();
    EXPECT_EQ(Engine::GameObject::FindWithTag(ActionRaid::EFFECT_TAG), nullptr);

    auto suffered = List();
    auto& damage = Notify(*suffered, NotificationType::ActionRaidDamage);
    damage.set_item(Packed(BrisenKovald::Enums::ItemType::coins, 0));
    damage.set_arg1(9);
    // arg5 is the raider's user id, which comes back as the notice's aggressor.
    damage.set_arg5(31);
    Send(suffered);
    ASSERT_EQ(journal.notices.size(), 1U);
    EXPECT_EQ(journal.notices[0].aggressor, 31);
    ASSERT_TRUE(journal.notices[0].stolen.has_value());
    EXPECT_GT(journal.notices[0].stolen->Num(), 0);
}

TEST_F(ActionRaidTest, TheRaidsActions) {
    Raid({.active = true});
    raid.OpenSafe(2);
    raid.CollectReward();
    raid.ConfirmAdvWasShown(false);
    raid.ConfirmAdvWasShown(true);
    EXPECT_TRUE(raid.RequestGuard());
    raid.AspectOrNull()->SetupFriend("fb", 12);
    const auto sent = SentOn(kItem);
    // Six calls leave four actions on the raid's item, so two of them send none there. A new
    // action would move the indexes used below.
    ASSERT_EQ(sent.size(), 4U);
    EXPECT_EQ(sent[0].choice, 4);
    // OpenSafe passes the index of the safe in arg1.
    EXPECT_EQ(sent[0].arg1, 2);
    EXPECT_EQ(sent[1].choice, 2);
    EXPECT_EQ(sent[2].choice, 3);
    EXPECT_EQ(sent[3].choice, 6);
    // The friend's id goes into arg3, unlike the safe's index.
    EXPECT_EQ(sent[3].arg3, 12);
}

}  // namespace
}  // namespace VarkoTest
