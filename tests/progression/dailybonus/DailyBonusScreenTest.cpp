#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "progression/dailybonus/view/DailyBonusExtraRewardWidget.h"
#include "progression/dailybonus/view/DailyBonusRewardWidget.h"
#include "progression/dailybonus/view/DailyBonusScreen.h"
#include "tests/progression/DailyTestFixture.h"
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

std::int32_t Packed(ItemType type, std::int32_t count) { return (static_cast<std::int32_t>(type) << 18) | count; }

std::shared_ptr<Engine::AnimatorController> Bools(std::initializer_list<const char*> names) {
    auto controller = std::make_shared<Engine::AnimatorController>("Bools");
    for (const char* name : names) controller->AddParameter(name, Engine::AnimatorControllerParameterType::Bool);
    controller->AddLayer("Base Layer").AddState("Idle");
    return controller;
}

Engine::Animator* Animated(Engine::GameObject& parent, const char* name, std::initializer_list<const char*> bools) {
    auto* animator = Engine::GameObject::Create(name, &parent)->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(Bools(bools));
    return animator;
}

class DailyBonusScreenTest : public DailyTest {
protected:
    DailyBonusScreenTest() {
        Start({TypeDescriptor(ItemType::dailyBonus, ItemClass::dailyBonus).Flag("claim", true, kArmed).Flag("claim", false)});
        SendShared([](MsgConfig::SharedConfig& config) {
            for (int day = 0; day < 7; ++day) {
                auto* unit = config.add_daily_bonus_regular_reward()->add_rewards()->mutable_item();
                unit->set_packed_type(static_cast<std::int32_t>(ItemType::coins));
                unit->set_num(day + 1);
            }
            for (const int days : {7, 14, 30}) config.add_daily_bonus_extra_reward()->set_daysnum(days);
        });
    }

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
            for (int i = 0; i < regular + extra; ++i) notify->add_args(Packed(ItemType::coins, 10 + i));
        });
    }

    /// A screen of seven cards, the track with three chests, the two pop-ups.
    DailyBonusScreen& Build() {
        auto* root = Engine::GameObject::Create("DailyBonusScreen");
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
            track->progressLabelsNormal.emplace_back(nullptr);
            track->progressLabelsClaimed.emplace_back(nullptr);
            track->tooltipLabels.emplace_back(nullptr);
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
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Card(screen, i, "claimed"), i < 2) << i;
        EXPECT_EQ(Card(screen, i, "current"), i == 2) << i;
    }
    SendBonus(2, 6, false);
    EXPECT_FALSE(Card(screen, 2, "current")) << "no reward due: no card is current";
}

TEST_F(DailyBonusScreenTest, AClaimReachingTheFirstChestPlaysTheWholeChoreography) {
    SendBonus(2, 6, true);
    DailyBonusScreen& screen = Build();
    std::vector<float> fills;
    screen.extraReward->updateProgress.Subscribe([&](float value) { fills.push_back(value); });
    SendPaid(1, 1);
    EXPECT_TRUE(Card(screen, 2, "claimed"));
    EXPECT_FALSE(Card(screen, 2, "current"));
    SendPaid(1, 0);  // a second notice replaces the regular rewards and keeps the extra ones
    ASSERT_TRUE(screen.ScheduledRegularRewards().has_value());
    EXPECT_EQ(screen.ScheduledRegularRewards()->size(), 1U);
    ASSERT_TRUE(screen.ScheduledExtraRewards().has_value());
    screen.rewards[2]->OnClaimedAnimationComplete();
    Wait(1.1);
    EXPECT_TRUE(screen.claimRewardPopupAnimator->GetBool("opened"));
    screen.CloseClaimRewardPopup();
    EXPECT_TRUE(screen.mainAnimator->GetBool("hideRegularRewards"));
    Wait(1.6 + 1.1);
    ASSERT_FALSE(fills.empty());
    EXPECT_FLOAT_EQ(fills.back(), 7.0F / 30.0F);
    EXPECT_TRUE(screen.extraReward->chestWidgetAnimators[0]->GetBool("opened"));
    Wait(1.0);
    EXPECT_TRUE(screen.claimChestPopupAnimator->GetBool("opened"));
    EXPECT_FALSE(screen.ScheduledExtraRewards().has_value()) << "cleared when the chest pop-up opens";
    EXPECT_FALSE(screen.mainAnimator->GetBool("hideExtraRewards"));
    screen.CloseClaimChestPopup();
    Wait(0.8);
    EXPECT_TRUE(screen.mainAnimator->GetBool("hideExtraRewards"));
}

TEST_F(DailyBonusScreenTest, ADayOutsideTheCardsIsSkipped) {
    SendBonus(9, 6, true);
    DailyBonusScreen& screen = Build();
    SendPaid(1, 0);
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(Card(screen, i, "claimed")) << "all days before 9";
    EXPECT_TRUE(screen.ScheduledRegularRewards().has_value());
}

}  // namespace
}  // namespace VarkoTest
