// Achievements over the scripted link: the waiting rewards by level, the display order, one
// toast at a time, and the row's claim and idle animation.

#include <gtest/gtest.h>

#include "server/items/Item.h"

#include "engine/scene/GameObject.h"
#include "progression/achievements/AchievementAspect.h"
#include "progression/achievements/AchievementList.h"
#include "progression/achievements/AchievementRewardAspect.h"
#include "progression/achievements/view/AchievementWidget.h"
#include "services/social/GoogleGamesManager.h"
#include "tests/progression/DailyTestFixture.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::AchievementId;
using BrisenKovald::Enums::NotificationType;

// Feeds an `AchievementList` through the scripted client and collects its toasts. The members are
// built before the constructor body runs, so the list already exists when `Start` brings in the
// item types.
class AchievementsTest : public DailyTest {
protected:
    AchievementsTest() {
        // The lower `visualOrder` is displayed first: the daily entry with 1 stands before the
        // energy one with 5 as long as no reward waits.
        Start({TypeDescriptor(ItemType::achievementSpendEnergy, ItemClass::achievement).Number("visualOrder", 5),
               TypeDescriptor(ItemType::achievementDailyEntry, ItemClass::achievement).Number("visualOrder", 1),
               TypeDescriptor(ItemType::achievementReward, ItemClass::achievementReward)});
    }

    // The achievement carries its values as named fields. Sending an `itemId` again would address
    // the same item, so different achievements need different ids.
    void SendAchievement(std::int32_t itemId, ItemType type, AchievementId id, std::int32_t level, std::int64_t points = 0,
                         std::int64_t finish = 100) {
        Send([&](ItemList& list) {
            auto& record = Record(list, itemId, type);
            NamedInt(record, "id", static_cast<std::int32_t>(id));
            NamedInt(record, "level", level);
            NamedLong(record, "points", points);
            NamedLong(record, "finishPoints", finish);
        });
    }
    // A reward is an item of its own, tied to its achievement only by the id in `num1`; `num2`
    // holds the level it was earned at.
    void SendReward(std::int32_t itemId, AchievementId id, std::int32_t level) {
        Send([&](ItemList& list) {
            auto& record = Record(list, itemId, ItemType::achievementReward);
            record.set_num1(static_cast<std::int32_t>(id));
            record.set_num2(level);
        });
    }
    // The list passes `arg1` and `arg5` on to the toast callback, so each toast made here reads as
    // the id paired with 500.
    void SendComplete(AchievementId id) {
        Send([&](ItemList& list) {
            auto* notify = list.add_notifies();
            notify->set_notification_type(static_cast<std::int32_t>(NotificationType::AchievementComplete));
            notify->set_arg1(static_cast<std::int32_t>(id));
            notify->set_arg5(500);
        });
    }

    // Declared before the list, which takes it in its constructor; members are built in the order
    // they are declared and destroyed in reverse.
    Varko::GoogleGames::GoogleGamesManager games{storage};
    std::vector<std::pair<std::int32_t, std::int64_t>> toasts;
    Varko::Achievements::AchievementList achievements{
        client, [this](std::int32_t id, std::int64_t finish) { toasts.emplace_back(id, finish); }, games};
};

TEST_F(AchievementsTest, WaitingRewardsComeLowestLevelFirstAndPutTheirAchievementFirst) {
    SendAchievement(1, ItemType::achievementSpendEnergy, AchievementId::SpendEnergy, 3);
    SendAchievement(2, ItemType::achievementDailyEntry, AchievementId::DailyEntry, 1);
    EXPECT_EQ(achievements.Entries()[0]->Item().Id(), 2) << "priority 1 before 5";
    // Level 3 is sent before level 2, so a list that merely kept the order of arrival would offer
    // the wrong one.
    SendReward(11, AchievementId::SpendEnergy, 3);
    SendReward(12, AchievementId::SpendEnergy, 2);
    // Two reward items wait, but both belong to one achievement, and the count is 1.
    EXPECT_EQ(achievements.RewardsCount(), 1);
    ASSERT_NE(achievements.GetReward(AchievementId::SpendEnergy), nullptr);
    EXPECT_EQ(achievements.GetReward(AchievementId::SpendEnergy)->Level(), 2);
    EXPECT_EQ(achievements.Entries()[0]->Item().Id(), 1) << "a waiting reward goes first";

    // Deleting the level 2 reward brings up level 3, which was held back rather than lost.
    // Deleting that one too leaves a count of 0 and a null reward.
    Send([](ItemList& list) { list.add_deleted(12); });
    EXPECT_EQ(achievements.GetReward(AchievementId::SpendEnergy)->Level(), 3);
    Send([](ItemList& list) { list.add_deleted(11); });
    EXPECT_EQ(achievements.RewardsCount(), 0);
    EXPECT_EQ(achievements.GetReward(AchievementId::SpendEnergy), nullptr);
}

TEST_F(AchievementsTest, OneToastAtATimeAndTheClearedQueueLetsTheNextOneShow) {
    SendComplete(AchievementId::SpendEnergy);
    SendComplete(AchievementId::DailyEntry);
    ASSERT_EQ(toasts.size(), 1U) << "a second completion during a toast is dropped";
    EXPECT_EQ(toasts[0], (std::pair<std::int32_t, std::int64_t>{1, 500}));
    // Called directly, as no toast is finished in this test. The daily entry has to be sent again
    // afterwards because its first notice was dropped.
    achievements.OnActionQueueCleared();
    SendComplete(AchievementId::DailyEntry);
    EXPECT_EQ(toasts.size(), 2U) << "a restart that cleared the queued toast lets the next one show";
}

TEST_F(AchievementsTest, TheRowClaimsOnlyAWaitingRewardAndANegativeLevelPlaysTheLastIdleAnimation) {
    // Level -1 lies outside the three animations set below and is taken as the last one, "idle_2";
    // a positive level past the end is not, as level 7 shows further down.
    SendAchievement(1, ItemType::achievementSpendEnergy, AchievementId::SpendEnergy, -1, 10, 100);
    auto* root = Engine::GameObject::Create("Row");
    auto* widget = root->AddComponent<Varko::Achievements::AchievementWidget>();
    widget->idleAnimationsByLevel = {"idle_0", "idle_1", "idle_2"};
    widget->nodeIdle = Engine::GameObject::Create("Idle", root);
    widget->nodeClaim = Engine::GameObject::Create("Claim", root);
    widget->nodeReceived = Engine::GameObject::Create("Received", root);
    // The null argument is the reward: the row begins with nothing to claim.
    auto model = std::make_shared<Varko::Achievements::AchievementWidgetModel>(
        achievements.Entries()[0], nullptr, Varko::Achievements::AchievementDescription{AchievementId::SpendEnergy, "n", "d", "skin"});
    widget->Set(model);
    EXPECT_FALSE(Logged("Idle animation is missing")) << "level -1 plays the last of three";
    EXPECT_TRUE(widget->nodeIdle->ActiveSelf());
    EXPECT_FALSE(widget->nodeReceived->ActiveSelf());
    // Switched on by hand so that the click has something to undo. Were the node off already, the
    // check that it is off after the click would prove nothing.
    widget->nodeClaim->SetActive(true);
    widget->ClaimClick();
    EXPECT_TRUE(SentActions().empty()) << "no reward waits: nothing is claimed";
    EXPECT_FALSE(widget->nodeClaim->ActiveSelf());

    SendReward(11, AchievementId::SpendEnergy, 7);
    // The reward is set on the model, not on the widget; the row bound to it has to follow by
    // itself.
    model->SetReward(achievements.GetReward(AchievementId::SpendEnergy), false);
    EXPECT_TRUE(widget->nodeClaim->ActiveSelf());
    // The level looked up is now the reward's 7, although the achievement item still says -1.
    // Three animations have no entry for 7, so it is logged as missing.
    EXPECT_TRUE(Logged("[AchievementWidget] [PlayIdleAnimation] Idle animation is missing for level 7"));
    widget->ClaimClick();
    // The claim goes to the reward item 11, not to the achievement item 1.
    EXPECT_EQ(SentActions(), (std::vector<SentAction>{{11, 4, 0}}));
    // The row goes while the model and the list it follows are still there.
    Engine::Object::Destroy(root);
    Frame();
}

}  // namespace
}  // namespace VarkoTest
