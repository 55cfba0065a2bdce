/*
 * Checks how PreloadParrot turns two drawn numbers into an animation, a sound and a visible
 * skeleton, and how long its final routine lasts when no animation is wired. Choose takes the
 * draws as arguments, so the outcome is fixed without a random source.
 */
#include <string>
#include <vector>

#include "game/loading/PreloadParrot.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineTestFixture.h"

namespace VarkoTest {
namespace {

using Varko::Splash::PreloadParrot;

TEST_F(EngineTest, PreloadParrotChoosesTheFinalAnimationByTheDraw) {
    struct Case {
        float r, second;
        const char* anim;
        const char* sfx;
        bool first;
    };
    // Draws lie at the middle of unit ranges, away from their borders. The second number separates
    // the gift box (0.5) from the safe (1.5) when the first is 2.5.
    const std::vector<Case> cases = {{0.5F, 0, "loading_screen_energy", "ParrotHitByEnergy", true},
                                     {1.5F, 0, "loading_screen_rocket", "ParrotHitByRocket", true},
                                     {2.5F, 0.5F, "screen_gift_box", "ParrotPresentExplosion", false},
                                     {2.5F, 1.5F, "screen_safe", "ParrotHitBySafe", false}};
    auto* root = Engine::GameObject::Create("Preload");
    auto* one = Engine::GameObject::Create("Parrot1", root);
    auto* two = Engine::GameObject::Create("Parrot2", root);
    auto* parrot = root->AddComponent<PreloadParrot>();
    parrot->skeleton1 = Engine::Ref<Engine::GameObject>(one);
    parrot->skeleton2 = Engine::Ref<Engine::GameObject>(two);
    // One parrot serves all cases, so a choice must also undo the one before: the third case has
    // to hide Parrot1, which the second left active, and show Parrot2.
    for (const auto& c : cases) {
        parrot->Choose(c.r, c.second);
        EXPECT_EQ(parrot->animName, c.anim);
        EXPECT_EQ(parrot->sfxId, c.sfx);
        EXPECT_EQ(parrot->hapticEventId, c.sfx);
        EXPECT_EQ(one->ActiveSelf(), c.first);
        EXPECT_EQ(two->ActiveSelf(), !c.first);
    }
}

TEST_F(EngineTest, PreloadParrotWithoutItsAnimationWaitsThreeSeconds) {
    auto* root = Engine::GameObject::Create("Preload");
    auto* parrot = root->AddComponent<PreloadParrot>();
    Step();
    const Engine::RoutineHandle handle = parrot->FinalPreloadanimation();
    // The routine is sampled on both sides of three seconds: still running at 2.9 s, finished at
    // 3.1 s.
    Step(2.9);
    EXPECT_TRUE(handle.IsRunning());
    Step(0.2);
    EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
}  // namespace VarkoTest
