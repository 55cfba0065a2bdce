/*
 * Drives the animator state behaviours by hand, calling their enter, update and exit methods with
 * made-up state times instead of playing an animation. Results are read back from the animator's
 * parameters, from the completion event or from call counters. The last test needs no animator and
 * checks the weighted table draw alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/animation/AnimationCompleteHandler.h"
#include "assets/animation/AnimatorExtensions.h"
#include "assets/animation/SkeletonRadomizer.h"
#include "assets/animation/StateEventSender.h"
#include "assets/animation/StateParameterBehaviours.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Varko::Framework::Animation;

class AnimationHelpersTest : public VarkoTest::EngineTest {
protected:
    // `object` is already created here, because member initialisers run before the constructor
    // body. The parameters declared are the ones the behaviours under test write.
    AnimationHelpersTest() {
        auto controller = Engine::AnimatorController::Create("Test");
        controller->AddParameter("SpeedMult", Engine::AnimatorControllerParameterType::Float)
            .AddParameter("Animation", Engine::AnimatorControllerParameterType::Int)
            .AddParameter("Flag", Engine::AnimatorControllerParameterType::Bool);
        controller->AddLayer("Base").AddState("Idle");
        animator = object->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        extensions = object->AddComponent<AnimatorExtensions>();
    }
    // The integer part of a normalized time counts finished loops, so 3.2 means a fifth of the way
    // into the fourth pass.
    static Engine::AnimatorStateInfo At(float normalizedTime) {
        Engine::AnimatorStateInfo info;
        info.normalizedTime = normalizedTime;
        return info;
    }

    Engine::GameObject* object = Engine::GameObject::Create("Animated");
    Engine::Animator* animator = nullptr;
    AnimatorExtensions* extensions = nullptr;
};

TEST_F(AnimationHelpersTest, CompleteHandlerReportsOncePerPass) {
    AnimationCompleteHandler handler;
    int reports = 0;
    extensions->OnAnimationCompleteEvent().AddListener([&] { ++reports; });
    // A looping state passing 1, 2, 3 reports once.
    for (const float t : {0.5F, 1.0F, 2.0F, 3.0F}) handler.OnStateUpdate(*animator, At(t), 0);
    EXPECT_EQ(reports, 1);
    // The exit must not add a second report for a pass that has already reported at 1.0.
    handler.OnStateExit(*animator, At(3.2F), 0);
    EXPECT_EQ(reports, 1);
    // A state left before reaching the end still reports, at exit.
    handler.OnStateUpdate(*animator, At(0.4F), 0);
    handler.OnStateExit(*animator, At(0.6F), 0);
    EXPECT_EQ(reports, 2);
    EXPECT_TRUE(extensions->Completed());
}

class Receiver final : public Engine::Component, public IReceiverOfUpdateState {
public:
    void OnStateUpdate(Engine::Animator&, const Engine::AnimatorStateInfo&, int) override { ++calls; }
    int calls = 0;
};

TEST_F(AnimationHelpersTest, SenderFindsReceiversOnceAndNeverRefreshes) {
    StateEventSender sender;
    // An empty search result must not be kept, or the child added next would never be called.
    sender.OnStateUpdate(*animator, At(0), 0);  // none yet: looked up again next time
    auto* first = Engine::GameObject::Create("Child", object)->AddComponent<Receiver>();
    sender.OnStateUpdate(*animator, At(0), 0);
    EXPECT_EQ(first->calls, 1);
    // Added after a successful lookup, so it stays at 0 calls while `first` goes on to 2.
    auto* late = Engine::GameObject::Create("Late", object)->AddComponent<Receiver>();
    sender.OnStateUpdate(*animator, At(0), 0);
    EXPECT_EQ(first->calls, 2);
    EXPECT_EQ(late->calls, 0);
}

TEST_F(AnimationHelpersTest, RandomizerSetsSpeedAndAnimationIndex) {
    AnimationRandomizer randomizer;
    randomizer.animationsCount = 3;
    std::vector<bool> seen(3, false);
    // With a uniform draw, the chance that 60 rounds miss one of the three indices is about 3 *
    // (2/3)^60, below one in a billion.
    for (int i = 0; i < 60; ++i) {
        randomizer.OnStateEnter(*animator, At(0), 0);
        EXPECT_FLOAT_EQ(animator->GetFloat("SpeedMult"), 10000.0F);
        const int index = animator->GetInteger("Animation");
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 3);
        seen[static_cast<std::size_t>(index)] = true;
    }
    EXPECT_EQ(seen, std::vector<bool>(3, true));
}

TEST_F(AnimationHelpersTest, BoolOnUpdateSetsOncePerPassOnItsLayerOnly) {
    UpdateBoolOnUpdate behaviour;
    behaviour.fieldName = "Flag";
    behaviour.value = true;
    behaviour.normalizedTime = 0.5F;
    behaviour.OnStateUpdate(*animator, At(0.9F), 1);  // another layer
    EXPECT_FALSE(animator->GetBool("Flag"));
    behaviour.OnStateUpdate(*animator, At(0.6F), 0);
    EXPECT_TRUE(animator->GetBool("Flag"));
    // Clearing the flag by hand shows whether the update at 0.8, also past the 0.5 threshold,
    // writes it again in the same pass.
    animator->SetBool("Flag", false);
    behaviour.OnStateUpdate(*animator, At(0.8F), 0);
    EXPECT_FALSE(animator->GetBool("Flag"));
    // Leaving the state re-arms the behaviour, so the next update past 0.5 sets the flag once
    // more.
    behaviour.OnStateExit(*animator, At(1), 0);
    behaviour.OnStateUpdate(*animator, At(0.7F), 0);
    EXPECT_TRUE(animator->GetBool("Flag"));
}

TEST(SkeletonRadomizer, WeightedDrawSkipsZeroWeightRows) {
    Varko::Util::AnimationTable table;
    // The weights add up to 200 with running sums 100, 100 and 200. A draw of 0.5 lands on 100 and
    // still belongs to "a"; 0.51 lands on 102 and skips the zero-weight "b" for "c".
    Varko::Util::SkeletonRadomizer::CreateAnimationTable({{100, "a"}, {0, "b"}, {100, "c"}}, table);
    EXPECT_EQ(table.Length, 3);
    EXPECT_EQ(Varko::Util::SkeletonRadomizer::SelectAnimation(table, 0.0F), "a");
    EXPECT_EQ(Varko::Util::SkeletonRadomizer::SelectAnimation(table, 1.0F), "c");
    EXPECT_EQ(Varko::Util::SkeletonRadomizer::SelectAnimation(table, 0.5F), "a");
    EXPECT_EQ(Varko::Util::SkeletonRadomizer::SelectAnimation(table, 0.51F), "c");
    // An empty table yields an empty name.
    EXPECT_EQ(Varko::Util::SkeletonRadomizer::SelectAnimation(Varko::Util::AnimationTable{}, 0.3F), "");
}

}  // namespace
