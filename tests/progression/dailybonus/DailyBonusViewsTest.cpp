/*
 * Tests the daily bonus reward track and its chest on scene objects that the tests build
 * themselves. Each test wires the public fields, calls Init with the thresholds from Chests and
 * reads the result: the fill values published through updateProgress, the animator's opened flag,
 * the skeleton's skin or the number of logged errors. A field has to be filled before the call
 * that uses it, because Init and the choreography work on whatever they find there.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "progression/dailybonus/view/DailyBonusChest.h"
#include "progression/dailybonus/view/DailyBonusExtraRewardWidget.h"
#include "tests/widgets/WidgetTestFixture.h"

namespace VarkoTest {
namespace {

using Varko::DailyBonus::DailyBonusExtraReward;
using Varko::DailyBonus::View::DailyBonusChest;
using Varko::DailyBonus::View::DailyBonusExtraRewardWidget;

// Thresholds of 7, 14 and 30, with the second member left empty. The last threshold is the length
// of the track, so a value of 6 fills 6/30 = 0.2 of it.
std::vector<DailyBonusExtraReward> Chests() { return {{7, {}}, {14, {}}, {30, {}}}; }

class DailyBonusViewsTest : public WidgetTest {};

TEST_F(DailyBonusViewsTest, TheTrackRunsFromItsValueToTheNextAndOpensTheChestReached) {
    auto* object = Engine::GameObject::Create("Track");
    auto* track = object->AddComponent<DailyBonusExtraRewardWidget>();
    auto controller = std::make_shared<Engine::AnimatorController>("Chest");
    controller->AddParameter("opened", Engine::AnimatorControllerParameterType::Bool);
    controller->AddLayer("Base Layer").AddState("Idle");
    // The widget's arrays run in parallel, one entry per chest, and their length must match the
    // three thresholds or Init logs an error. The labels can stay null because only the animators
    // are checked here.
    for (int i = 0; i < 3; ++i) {
        auto* animator = Engine::GameObject::Create("Chest", object)->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        track->chestWidgetAnimators.emplace_back(animator);
        track->progressLabelsNormal.emplace_back(nullptr);
        track->progressLabelsClaimed.emplace_back(nullptr);
        track->tooltipLabels.emplace_back(nullptr);
        track->tooltipRewards.emplace_back(nullptr);
    }
    std::vector<float> fills;
    track->updateProgress.Subscribe([&](float value) { fills.push_back(value); });
    track->Init(6, Chests());
    ASSERT_EQ(fills.size(), 1U);
    EXPECT_FLOAT_EQ(fills[0], 6.0F / 30.0F);
    EXPECT_EQ(track->MaxProgress(), 30);
    EXPECT_FALSE(track->chestWidgetAnimators[0]->GetBool("opened"));
    // Reaching 7 exactly is enough to open the first chest; the second needs 14 and stays shut.
    track->Promote(7);
    Step(0.1, 15);
    EXPECT_FLOAT_EQ(fills.back(), 7.0F / 30.0F);
    EXPECT_TRUE(track->chestWidgetAnimators[0]->GetBool("opened"));
    EXPECT_FALSE(track->chestWidgetAnimators[1]->GetBool("opened"));
}

TEST_F(DailyBonusViewsTest, WithoutChestsTheTrackEndsAtOneAndArraysOfAnotherLengthAreLogged) {
    auto* track = Engine::GameObject::Create("Track")->AddComponent<DailyBonusExtraRewardWidget>();
    std::vector<float> fills;
    track->updateProgress.Subscribe([&](float value) { fills.push_back(value); });
    track->Init(3, {});
    EXPECT_EQ(track->MaxProgress(), 1);
    EXPECT_FLOAT_EQ(fills.back(), 3.0F) << "the fill is the track value itself";
    // Three chests now meet arrays that were left empty. That costs one error in the log, yet the
    // fill is still computed.
    track->Init(6, Chests());
    EXPECT_FLOAT_EQ(fills.back(), 6.0F / 30.0F) << "the fill is set";
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1U);
}

TEST_F(DailyBonusViewsTest, TheChestTakesTheSkinOfTheChestJustReached) {
    auto data = Engine::SkeletonData::Create("chest");
    data->skins = {"wood", "silver", "gold"};
    data->AddAnimation("open", 0.5F);
    data->AddAnimation("idle", 1.0F);
    auto* object = Engine::GameObject::Create("Chest");
    auto* graphic = object->AddComponent<Engine::SkeletonGraphic>();
    graphic->SetSkeletonDataAsset(data);
    auto* chest = object->AddComponent<DailyBonusChest>();
    chest->chestSkeleton = graphic;
    chest->chestSkins = {"wood", "silver", "gold"};
    chest->chestOpenAnimation = "open";
    chest->chestIdleAnimation = "idle";
    chest->StartChestChoreography();
    EXPECT_EQ(graphic->GetSkeleton()->Skin(), "") << "nothing without a reward list";
    // A value of 6 is short of the first threshold, 7, so index 0 is picked. Further down, 8 lies
    // between 7 and 14 and picks index 1, whose name is not among the skeleton's skins.
    chest->Init(Chests(), 6);
    EXPECT_EQ(chest->SkinIndex(), 0);
    chest->StartChestChoreography();
    EXPECT_EQ(graphic->GetSkeleton()->Skin(), "wood");
    chest->Init(Chests(), 8);  // the second chest: a skin the skeleton lacks
    chest->chestSkins = {"wood", "missing"};
    chest->StartChestChoreography();
    EXPECT_EQ(graphic->GetSkeleton()->Skin(), "wood") << "a missing skin is logged, not thrown";
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1U);
}

}  // namespace
}  // namespace VarkoTest
