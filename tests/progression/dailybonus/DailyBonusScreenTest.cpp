/*
 * Plays daily bonus claims on the screen, from the server's messages to the closing window. The
 * bonus item is sent before the screen is made, so its first frame already knows the day and the
 * track; a reward notice then starts the chain of card, reward pop-up, track fill, chest pop-up
 * and exit. One set of tests uses a hand-made screen whose animators only store flags, so the test
 * itself reports the end of a clip and closes the pop-ups. Another copies the real template and
 * presses its buttons. Waits add up within a test, so changing one shifts the moment of every
 * later check in it.
 */
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/Random.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "progression/dailybonus/view/DailyBonusChest.h"
#include "progression/dailybonus/view/DailyBonusExtraRewardWidget.h"
#include "progression/dailybonus/view/DailyBonusRewardWidget.h"
#include "progression/dailybonus/view/DailyBonusScreen.h"
#include "progression/dailybonus/view/DailyBonusTemplates.h"
#include "tests/progression/DailyTestFixture.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/assets/GroupShown.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ItemType;
using BrisenKovald::Enums::NotificationType;
using Varko::DailyBonus::View::DailyBonusExtraRewardWidget;
using Varko::DailyBonus::View::DailyBonusRewardWidget;
using Varko::DailyBonus::View::DailyBonusScreen;
namespace MsgConfig = com::brisenkovald::game::protocol::MsgConfig;

constexpr std::int32_t kArmed = 5901;

// The count fills the low 18 bits and the type sits above them, the form in which a reward notice
// lists its items.
std::int32_t Packed(ItemType type, std::int32_t count) { return (static_cast<std::int32_t>(type) << 18) | count; }

// Makes a controller with the named bool parameters and one state without transitions. The flags
// the screen sets can be read back with `GetBool`, but no clip runs and so none reports its end.
std::shared_ptr<Engine::AnimatorController> Bools(std::initializer_list<const char*> names) {
    auto controller = std::make_shared<Engine::AnimatorController>("Bools");
    for (const char* name : names) controller->AddParameter(name, Engine::AnimatorControllerParameterType::Bool);
    controller->AddLayer("Base Layer").AddState("Idle");
    return controller;
}

// Each animator sits on a child object of its own, so the flags of one card or pop-up cannot mix
// with those of another.
Engine::Animator* Animated(Engine::GameObject& parent, const char* name, std::initializer_list<const char*> bools) {
    auto* animator = Engine::GameObject::Create(name, &parent)->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(Bools(bools));
    return animator;
}

class DailyBonusScreenTest : public DailyTest {
protected:
    DailyBonusScreenTest() {
        Start({TypeDescriptor(ItemType::dailyBonus, ItemClass::dailyBonus).Flag("claim", true, kArmed).Flag("claim", false)});
        // Seven days match the seven cards built below. The last chest's 30 days are the full
        // length of the track, so progress is shown as a share of 30.
        SendShared([](MsgConfig::SharedConfig& config) {
            for (int day = 0; day < 7; ++day) {
                auto* unit = config.add_daily_bonus_regular_reward()->add_rewards()->mutable_item();
                unit->set_packed_type(static_cast<std::int32_t>(ItemType::coins));
                unit->set_num(day + 1);
            }
            for (const int days : {7, 14, 30}) config.add_daily_bonus_extra_reward()->set_daysnum(days);
        });
    }

    // `due` picks between the armed state and 0; the day and the track are sent either way.
    void SendBonus(std::int32_t chainIndex, std::int32_t track, bool due) {
        Send([&](ItemList& list) {
            auto& record = Record(list, 300, ItemType::dailyBonus);
            record.set_state(due ? kArmed : 0);
            NamedInt(record, "chainIndex", chainIndex);
            NamedInt(record, "extraRewardProgress", track);
        });
    }
    void SendPaid(std::int32_t regular, std::int32_t extra) {
        Send([&](ItemList& list) {
            auto* notify = list.add_notifies();
            notify->set_notification_type(static_cast<std::int32_t>(NotificationType::DailyBonusReward));
            notify->set_arg1(regular);
            notify->set_arg2(extra);
            // One entry for each promised reward, with the counts 10, 11 and so on, so that the
            // split by `regular` and `extra` always finds enough entries.
            for (int i = 0; i < regular + extra; ++i) notify->add_args(Packed(ItemType::coins, 10 + i));
        });
    }

    /// A screen of seven cards, the track with three chests, the two pop-ups.
    DailyBonusScreen& Build() {
        auto* root = Engine::GameObject::Create("DailyBonusScreen");
        // Kept inactive while its parts are added and wired, then switched on. The screen
        // therefore starts with its cards, track and animators in place.
        root->SetActive(false);
        auto* screen = root->AddComponent<DailyBonusScreen>();
        for (int i = 0; i < 7; ++i) {
            auto* card = Engine::GameObject::Create("Card", root)->AddComponent<DailyBonusRewardWidget>();
            card->animator = Animated(card->GetGameObject(), "Look", {"claimed", "current"});
            screen->rewards.emplace_back(card);
        }
        auto* track = Engine::GameObject::Create("Track", root)->AddComponent<DailyBonusExtraRewardWidget>();
        for (int i = 0; i < 3; ++i) {
            track->chestWidgetAnimators.emplace_back(Animated(track->GetGameObject(), "Chest", {"opened"}));
            // The lists are filled with nulls to the length of the chest list, so that an index
            // that is valid for a chest is valid in each of them.
            track->progressLabelsNormal.emplace_back(nullptr);
            track->progressLabelsClaimed.emplace_back(nullptr);
            track->tooltipLabels.emplace_back(nullptr);
            track->tooltipRewards.emplace_back(nullptr);
        }
        screen->extraReward = track;
        screen->mainAnimator = Animated(*root, "Main", {"hideRegularRewards", "hideExtraRewards"});
        screen->claimRewardPopupAnimator = Animated(*root, "ClaimPopup", {"opened"});
        screen->claimChestPopupAnimator = Animated(*root, "ChestPopup", {"opened"});
        screen->claimRewardPopupItemOrBonusView =
            Engine::GameObject::Create("Paid", root)->AddComponent<Varko::Framework::Inventory::ItemOrBonusPackView>();
        root->SetActive(true);
        Frame();
        return *screen;
    }
    static bool Card(DailyBonusScreen& screen, int i, const char* flag) { return screen.rewards[i]->animator->GetBool(flag); }
};

TEST_F(DailyBonusScreenTest, CardsShowTheChainAndTheDayDue) {
    SendBonus(2, 6, true);
    DailyBonusScreen& screen = Build();
    // With a chain index of 2, cards 0 and 1 are claimed and card 2 is the current one.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Card(screen, i, "claimed"), i < 2) << i;
        EXPECT_EQ(Card(screen, i, "current"), i == 2) << i;
    }
    // The same day without a due reward: the current mark depends on the claim flag as well as on
    // the index.
    SendBonus(2, 6, false);
    EXPECT_FALSE(Card(screen, 2, "current")) << "no reward due: no card is current";
}

TEST_F(DailyBonusScreenTest, AClaimReachingTheFirstChestPlaysTheWholeChoreography) {
    // A track of 6 is one day short of the first chest, so this claim is the one that opens it.
    SendBonus(2, 6, true);
    DailyBonusScreen& screen = Build();
    std::vector<float> fills;
    screen.extraReward->updateProgress.Subscribe([&](float value) { fills.push_back(value); });
    SendPaid(1, 1);
    // The card changes as soon as the notice arrives, before any pop-up opens.
    EXPECT_TRUE(Card(screen, 2, "claimed"));
    EXPECT_FALSE(Card(screen, 2, "current"));
    SendPaid(1, 0);  // a second notice replaces the regular rewards and keeps the extra ones
    ASSERT_TRUE(screen.ScheduledRegularRewards().has_value());
    EXPECT_EQ(screen.ScheduledRegularRewards()->size(), 1U);
    ASSERT_TRUE(screen.ScheduledExtraRewards().has_value());
    // The flag-only animator has no clip to finish, so the test reports the end of the card's
    // animation itself. The wait for the reward pop-up starts here.
    screen.rewards[2]->OnClaimedAnimationComplete();
    Wait(1.1);
    EXPECT_TRUE(screen.claimRewardPopupAnimator->GetBool("opened"));
    screen.CloseClaimRewardPopup();
    EXPECT_TRUE(screen.mainAnimator->GetBool("hideRegularRewards"));
    // Covers the hiding of the cards and then the filling of the track, after which the first
    // chest opens.
    Wait(1.6 + 1.1);
    ASSERT_FALSE(fills.empty());
    // The bar ends at 7 of 30, about 0.233. No item with a track of 7 was sent: the screen counts
    // the claimed day on top of the 6 it knew.
    EXPECT_FLOAT_EQ(fills.back(), 7.0F / 30.0F);
    EXPECT_TRUE(screen.extraReward->chestWidgetAnimators[0]->GetBool("opened"));
    Wait(1.0);
    EXPECT_TRUE(screen.claimChestPopupAnimator->GetBool("opened"));
    EXPECT_FALSE(screen.ScheduledExtraRewards().has_value()) << "cleared when the chest pop-up opens";
    // The track stays until the player closes the chest pop-up; only then, after a short wait, is
    // it told to hide.
    EXPECT_FALSE(screen.mainAnimator->GetBool("hideExtraRewards"));
    screen.CloseClaimChestPopup();
    Wait(0.8);
    EXPECT_TRUE(screen.mainAnimator->GetBool("hideExtraRewards"));
}

TEST_F(DailyBonusScreenTest, ADayOutsideTheCardsIsSkipped) {
    // Index 9 points past the last card, 6. No card can be marked as current or play the claim,
    // and the notice must not reach outside the list.
    SendBonus(9, 6, true);
    DailyBonusScreen& screen = Build();
    SendPaid(1, 0);
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(Card(screen, i, "claimed")) << "all days before 9";
    // The rewards stay scheduled because no card reports the end of its animation.
    EXPECT_TRUE(screen.ScheduledRegularRewards().has_value());
}

/// The configured template, copied as the factory copies it: the whole claim runs on its own
/// animators, the check mark flies in its loot layer and the screen ends itself.
TEST_F(DailyBonusScreenTest, TheTemplatePlaysAClaimToItsEnd) {
    using Varko::DailyBonus::View::DailyBonusTemplates;
    // Registered under a path of its own so that `Instantiate` returns a copy and not the built
    // original. References between the screen's parts have to survive that copy.
    Engine::Templates::Register("Assets/Test/DailyBonusScreen", &DailyBonusTemplates::BuildScreen);
    SendBonus(2, 6, true);
    // Held through a `Ref`, which reads null once the screen is destroyed; a plain pointer could
    // not be asked at the end of the test.
    Engine::Ref<DailyBonusScreen> screen(Engine::Templates::Instantiate("Assets/Test/DailyBonusScreen")->GetComponent<DailyBonusScreen>());
    Wait(1.0);  // the days claimed before animate without a schedule: nothing opens
    ASSERT_EQ(screen->rewards.size(), DailyBonusTemplates::DayCount);
    EXPECT_FALSE(screen->claimRewardPopupAnimator->GetBool("opened"));
    const auto find = [&](const char* path) { return screen->GetGameObject().Find(path); };
    // Before the claim is answered neither pop-up takes a press: nothing flies, nothing is sent.
    const std::size_t sentBefore = SentActions().size();
    for (const char* ok : {"ClaimRewardPopup/Content/ButtonOk", "ClaimChestPopup/Content/ButtonOk"}) {
        // `Click` answers false when the button takes no press, as on these pop-ups that are not
        // open yet.
        EXPECT_FALSE(find(ok)->GetComponent<Engine::Button>()->Click()) << ok;
    }
    Wait(2.0);
    // The single child is the target the mark flies to; a mark in flight would be a second one.
    EXPECT_EQ(find("LootLayer")->ChildCount(), 1U) << "no check mark flies";
    EXPECT_NE(screen.Get(), nullptr) << "the screen stays until it is claimed";
    EXPECT_EQ(SentActions().size(), sentBefore);
    // Each chest of the track shows one of its two looks: ahead of the track's six days, closed.
    const auto looks = [&](int chest) {
        const std::string at = "Track/Chest" + std::to_string(chest) + "/";
        return std::pair{GroupShown(find((at + "ClosedLook").c_str())), GroupShown(find((at + "OpenedLook").c_str()))};
    };
    for (int chest = 1; chest <= 3; ++chest) EXPECT_EQ(looks(chest), std::pair(true, false)) << chest;
    find("ButtonClaim")->GetComponent<Engine::Button>()->Click();
    EXPECT_EQ(SentActions().back(), (SentAction{300, 2, 0}));
    // The notice comes before the item update that moves the day to 3 and the track to 7, so the
    // screen still knows the claimed card when the rewards arrive.
    SendPaid(1, 1);
    SendBonus(3, 7, false);
    Wait(0.5 + 1.0);
    EXPECT_TRUE(screen->claimRewardPopupAnimator->GetBool("opened")) << "after the card's clip and the claim wait";
    EXPECT_FALSE(find("ButtonClaim")->ActiveSelf());

    int fills = 0;
    screen->playBarFillEffect.Subscribe([&] { ++fills; });
    // Closing the reward pop-up sends the check mark off, which is why the loot layer is looked at
    // right after the press.
    find("ClaimRewardPopup/Content/ButtonOk")->GetComponent<Engine::Button>()->Click();
    Engine::GameObject* loot = find("LootLayer");
    ASSERT_EQ(loot->ChildCount(), 2U) << "the target and the flying mark";
    Engine::Ref<Engine::GameObject> mark(loot->Child(1));
    EXPECT_TRUE(mark->ActiveSelf());
    // The mark is still in the air after 0.5 seconds and has landed by 1.1. The bar effect must
    // come with the landing: 0 calls now, 1 then.
    Wait(0.5);
    EXPECT_NE(mark.Get(), nullptr);
    EXPECT_EQ(fills, 0);
    Wait(0.6);
    EXPECT_EQ(mark.Get(), nullptr) << "the mark is gone when it lands";
    EXPECT_EQ(fills, 1);
    Wait(1.0 + 1.0);
    EXPECT_FLOAT_EQ(find("TrackFill")->GetComponent<Engine::Slider>()->Value(), 7.0F / 30.0F);
    ASSERT_TRUE(screen->claimChestPopupAnimator->GetBool("opened"));
    Frames(2);
    EXPECT_EQ(screen->extraRewardChest->chestSkeleton->GetSkeleton()->Skin(), "chest_1") << "the chest just reached";
    EXPECT_EQ(looks(1), std::pair(false, true)) << "the seventh day reached the first chest";
    // The second chest needs 14 days, so a track of 7 leaves it closed.
    EXPECT_EQ(looks(2), std::pair(true, false));

    find("ClaimChestPopup/Content/ButtonOk")->GetComponent<Engine::Button>()->Click();
    // Long enough for the cards and the track to hide and for the window to begin its own hide,
    // yet short of its end. The screen must still exist here and be gone 0.3 seconds later.
    Wait(0.75 + 0.4);
    // Cards and track hidden: the screen's window hides, seen as it leaves but taking no press.
    ASSERT_NE(screen.Get(), nullptr);
    EXPECT_FALSE(Engine::CanvasGroup::AllowsRaycasts(screen->GetGameObject()));
    Wait(0.3);
    EXPECT_EQ(screen.Get(), nullptr) << "the screen has ended";
}

// A screen of no cards outside the game (no controller to ask): it starts, refreshes and leaves its
// claim unclaimed, reading nothing that is not there.
class DailyBonusScreenAloneTest : public EngineTest {};

TEST_F(DailyBonusScreenAloneTest, AScreenWithoutCardsOrControllerStartsAndRefreshes) {
    auto* root = Engine::GameObject::Create("DailyBonusScreen");
    auto* screen = root->AddComponent<DailyBonusScreen>();
    std::vector<bool> claimed;
    // Subscribed before the first step, as the value is sent out when the screen starts.
    screen->rewardWasClaimed.Subscribe([&](bool value) { claimed.push_back(value); });
    Step();
    Step();
    // One false over two steps: the start reports the unclaimed state, and the next frame does not
    // repeat it.
    EXPECT_EQ(claimed, (std::vector<bool>{false}));
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U);
}

TEST(DailyBonusCheckMark, BowsToEitherSideByAtMostTwelvePercent) {
    // A fixed seed makes the 200 random bows the same in each run, so finding both sides among
    // them does not depend on luck.
    Engine::Random::InitState(7);
    const Engine::Vector3 from{0, 0, 0};
    const Engine::Vector3 to{10, 0, 0};
    bool left = false;
    bool right = false;
    for (int i = 0; i < 200; ++i) {
        const auto points = DailyBonusScreen::BuildBezierTrajectory(from, to);
        // The second point is the end of the flight and the first is the control point that bends
        // it, halfway along at x = 5.
        EXPECT_FLOAT_EQ(points[1].x, 10.0F);
        EXPECT_FLOAT_EQ(points[0].x, 5.0F) << "the bow leaves the line at a right angle";
        // Twelve percent of the distance of 10 is 1.2; the tiny addition allows for float
        // rounding.
        EXPECT_LE(std::abs(points[0].y), 1.2F + 1e-5F);
        left = left || points[0].y < 0;
        right = right || points[0].y > 0;
    }
    EXPECT_TRUE(left && right);
}

}  // namespace
}  // namespace VarkoTest
