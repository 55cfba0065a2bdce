/*
 * Exercises frame capture to PNG files and the components that act on groups of objects. Capture
 * tests step the engine, let the component write numbered files relative to the working directory,
 * and then look at which files exist. Group tests build small object trees and check what reaches
 * the sprites and particle systems under them. Timing matters in both: some changes apply at once
 * through a method call, others wait for the next Step().
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "assets/effects/AnimationCapture.h"
#include "assets/effects/ColorGroup.h"
#include "assets/effects/EffectGroup.h"
#include "assets/effects/ParticleSystemCapture.h"
#include "assets/effects/SmallEffects.h"
#include "engine/Screen.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Varko::Util;

/// Runs the test in a fresh working directory of its own.
class CaptureTest : public VarkoTest::EngineTest {
protected:
    // The folder is emptied before use, because a run that was cut short may have left frames
    // behind that would satisfy the exists() checks. Relative capture paths land in it once the
    // working directory is switched.
    CaptureTest() {
        previous = std::filesystem::current_path();
        folder = std::filesystem::temp_directory_path() / ("varko-capture-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
        // A tiny screen keeps the images small and gives the PNG size check known numbers.
        Engine::Screen::SetResolution(8, 6);
    }
    // Order matters: the player goes first, while the folder is still there, and the working
    // directory is restored before removal because some platforms refuse to delete the current
    // directory.
    ~CaptureTest() override {
        player.reset();
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path previous;
    std::filesystem::path folder;
};

TEST_F(CaptureTest, BasePathUsesThePlatformSeparator) {
    const auto path = CaptureBase::MakeBasePath("/work/game", "Screenshots/anim_");
    EXPECT_EQ(path, std::filesystem::path("/work/game/Screenshots/anim_").make_preferred());
}

TEST_F(CaptureTest, AnimationCaptureWritesNumberedFramesUntilTheEndEvent) {
    auto* object = Engine::GameObject::Create("Effect");
    auto* animator = object->AddComponent<Engine::Animator>();
    auto* capture = object->AddComponent<AnimationCapture>();
    capture->supersampling = 2;
    // Adding the capture has switched the animator off, so the engine no longer advances it by
    // itself alongside the capture.
    EXPECT_FALSE(animator->Enabled());
    Step(1.0 / 30.0, 3);  // frames 1-3 each advance and capture
    capture->OnAnimationComplete();
    // Three more steps would produce anim_4 to anim_6 if the capture were still running.
    Step(1.0 / 30.0, 3);  // the loop ends before the next step
    const auto dir = folder / "Screenshots";
    EXPECT_TRUE(std::filesystem::exists(dir / "anim_1.png"));
    EXPECT_TRUE(std::filesystem::exists(dir / "anim_3.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "anim_4.png"));
    std::ifstream png(dir / "anim_1.png", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(png)), {});
    // The checks below read up to index 23, so a shorter file has to stop the test here.
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    // A PNG stores width in bytes 16 to 19 and height in bytes 20 to 23, most significant byte
    // first, so small sizes show in bytes 19 and 23. The height is 6 × 2 = 12.
    EXPECT_EQ(static_cast<unsigned char>(bytes[19]), 16u);  // width 8 × supersampling 2
    EXPECT_EQ(static_cast<unsigned char>(bytes[23]), 12u);
}

TEST_F(CaptureTest, ParticleCaptureWritesTheStartAndEveryStep) {
    auto* object = Engine::GameObject::Create("Particles");
    object->AddComponent<Engine::ParticleSystem>();
    auto* capture = object->AddComponent<ParticleSystemCapture>();
    capture->filaname = "shots/p_";
    // 1.0 / 0.25 gives four steps, and with the starting state that makes five images, p_1 to p_5.
    // Eight engine steps are more than enough, so a missing p_6 means the capture ended by itself.
    capture->deltaTime = 0.25F;
    capture->playbackTime = 1.0F;
    Step(1.0 / 30.0, 8);
    EXPECT_TRUE(std::filesystem::exists(folder / "shots" / "p_5.png"));
    EXPECT_FALSE(std::filesystem::exists(folder / "shots" / "p_6.png"));
}

TEST_F(CaptureTest, EmptyPrefixCapturesNothing) {
    auto* capture = Engine::GameObject::Create("Nothing")->AddComponent<AnimationCapture>();
    capture->filaname.clear();
    Step(1.0 / 30.0, 3);
    // Numbering starts at 1 and has not moved, so no frame was taken, not merely none saved.
    EXPECT_EQ(capture->FrameNumber(), 1);
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

class GroupsTest : public VarkoTest::EngineTest {};

TEST_F(GroupsTest, ColorGroupTintsFromTheBaseColours) {
    auto* root = Engine::GameObject::Create("Group");
    auto* sprite = Engine::GameObject::Create("Sprite", root)->AddComponent<Engine::SpriteRenderer>();
    sprite->SetColor({1, 0.5F, 0.5F, 1});
    auto* group = root->AddComponent<ColorGroup>();
    group->SetColor({0.5F, 0.5F, 0.5F, 1});
    EXPECT_EQ(sprite->GetColor(), (Engine::Color{0.5F, 0.25F, 0.25F, 1}));
    // The group keeps the sprite's own colour apart from the tinted one. Multiplying the tinted
    // 0.25 by 1 would leave it at 0.25; the expected 0.5 comes from the base.
    group->SetColor({1, 1, 1, 1});
    EXPECT_EQ(sprite->GetColor(), (Engine::Color{1, 0.5F, 0.5F, 1}));

    // Writing the field bypasses SetColor, so the tint reaches the sprite in the next step: 1 ×
    // 0.5 in red, and the base 0.5 × 1 in green and blue.
    group->color = {0.5F, 1, 1, 1};  // an animation writes the value directly
    Step();
    EXPECT_EQ(sprite->GetColor(), (Engine::Color{0.5F, 0.5F, 0.5F, 1}));
}

// Deep is a grandchild, so adding it leaves the root's direct children as they were and the group
// does not notice it. Adding a direct child triggers a rescan of the whole subtree, which then
// tints Deep as well.
TEST_F(GroupsTest, ColorGroupRescansOnlyWhenDirectChildrenChange) {
    auto* root = Engine::GameObject::Create("Group");
    auto* child = Engine::GameObject::Create("Child", root);
    auto* group = root->AddComponent<ColorGroup>();
    group->SetColor({0.5F, 0.5F, 0.5F, 1});
    auto* deep = Engine::GameObject::Create("Deep", child)->AddComponent<Engine::SpriteRenderer>();
    Step();
    EXPECT_EQ(deep->GetColor(), (Engine::Color{1, 1, 1, 1}));  // not picked up yet
    auto* added = Engine::GameObject::Create("Added", root)->AddComponent<Engine::SpriteRenderer>();
    Step();
    EXPECT_EQ(added->GetColor(), (Engine::Color{0.5F, 0.5F, 0.5F, 1}));
    EXPECT_EQ(deep->GetColor(), (Engine::Color{0.5F, 0.5F, 0.5F, 1}));
}

TEST_F(GroupsTest, EffectGroupKeepsDuplicatesUntilEachIsRemoved) {
    auto* root = Engine::GameObject::Create("Shop");
    auto* group = root->AddComponent<EffectGroup>();
    auto* icon = Engine::GameObject::Create("Icon");
    auto* sprite = icon->AddComponent<Engine::SpriteRenderer>();
    auto* sparks = icon->AddComponent<Engine::ParticleSystem>();
    EXPECT_TRUE(group->Add(icon));
    EXPECT_TRUE(group->Add(icon));
    // Two adds and one remove leave one entry, so the icon still has to react to the calls below.
    EXPECT_TRUE(group->Remove(icon));
    EXPECT_FALSE(group->Add(nullptr));
    group->TurnOffEffects();
    EXPECT_FALSE(sprite->Enabled());
    EXPECT_FALSE(sparks->Emission().enabled);
    ASSERT_NE(sparks->GetRenderer(), nullptr);
    EXPECT_FALSE(sparks->GetRenderer()->Enabled());
    group->TurnOnEffects();
    EXPECT_TRUE(sprite->Enabled());
    EXPECT_TRUE(sparks->Emission().enabled);
}

TEST_F(GroupsTest, ObjectEventHandlerIsSubscribedOnce) {
    auto* object = Engine::GameObject::Create("Prize");
    auto* events = object->AddComponent<ObjectEventBehaviour>();
    int calls = 0;
    int sceneCalls = 0;
    // The handler is registered under the address of this local, which serves purely as an
    // identity; its value plays no part.
    const int key = 0;
    events->AddObjectEvent(&key, [&](Engine::GameObject& o) {
        EXPECT_EQ(&o, object);
        ++calls;
    });
    events->AddObjectEvent(&key, [&](Engine::GameObject&) { ++calls; });
    events->sceneObjectEvent.AddListener([&](Engine::GameObject&) { ++sceneCalls; });
    events->RaiseObjectEvent();
    // Both handlers add to the same counter, so 1 shows that a single one ran for the key. The
    // scene event is separate and is raised as well.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sceneCalls, 1);
}

TEST_F(GroupsTest, AttachedObjectsKeepTheirLocalPlacement) {
    auto* effect = Engine::GameObject::Create("Shine")->AddComponent<ResourcesShiningEffect>();
    effect->attachmentContainer = Engine::GameObject::Create("Container");
    effect->attachmentContainer->GetTransform().localPosition = {100, 0, 0};
    auto* coin = Engine::GameObject::Create("Coin");
    coin->GetTransform().localPosition = {1, 2, 3};
    effect->AttachObject(coin);
    EXPECT_EQ(coin->Parent(), effect->attachmentContainer.Get());
    // Had the world position been kept instead, x would read 1 - 100 = -99 under the shifted
    // container.
    EXPECT_EQ(coin->GetTransform().localPosition, (Engine::Vector3{1, 2, 3}));
}

}  // namespace
