/*
 * Steps the engine by fixed times and checks where three motion components put their objects: one
 * moves between two points, one shifts a layer with the gyroscope, and one follows a skeleton bone
 * and slot. Expected values are worked out from the inputs by hand. For the layer and the
 * follower, the component is added to an inactive object, configured, and then activated, so that
 * it starts with its settings in place.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "assets/effects/Mover.h"
#include "assets/effects/Paralax.h"
#include "assets/effects/SlotFollower.h"
#include "core/views/stage/StageUtil.h"
#include "engine/Screen.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/gyroscope/Gyroscope.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Varko::Util::Mover;
using Varko::Util::Paralax;
using Varko::Util::SlotFollower;

class MoverTest : public VarkoTest::EngineTest {};

TEST_F(MoverTest, DefaultCurveIsHalfWayAtHalfTimeAndCompletesOnce) {
    auto* mover = Engine::GameObject::Create("Moving")->AddComponent<Mover>();
    int completions = 0;
    int updates = 0;
    mover->onComplete.Subscribe([&] { ++completions; });
    mover->onUpdate.Subscribe([&] { ++updates; });
    mover->Animate({0, 0, 0}, {10, 20, 0}, 2.0F);
    // Two steps of 0.5 s make 1 s of the 2 s run, so the object is half way: 5 of 10 and 10 of 20.
    Step(0.5, 2);
    EXPECT_NEAR(mover->GetGameObject().GetTransform().localPosition.x, 5.0F, 1e-4F);
    EXPECT_NEAR(mover->GetGameObject().GetTransform().localPosition.y, 10.0F, 1e-4F);
    // Elapsed time reaches 1.75 s and then 2.5 s. The overshoot must not carry the object beyond
    // the target, which is why the position is compared exactly.
    Step(0.75, 2);  // past the end
    EXPECT_EQ(mover->GetGameObject().GetTransform().localPosition, (Engine::Vector3{10, 20, 0}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(mover->IsAnimated());
    // The count is taken after the end, so the extra step shows that a finished mover no longer
    // raises onUpdate.
    const int updatesAtEnd = updates;
    Step();
    EXPECT_EQ(updates, updatesAtEnd);
}

TEST_F(MoverTest, ZeroTimeDoesNotStartAndStopDropsOnlyUpdates) {
    auto* mover = Engine::GameObject::Create("Moving")->AddComponent<Mover>();
    // With a time of 0 the mover stays idle instead of dividing the elapsed time by zero.
    mover->Animate({0, 0, 0}, {1, 1, 0}, 0.0F);
    EXPECT_FALSE(mover->IsAnimated());
    int completions = 0;
    mover->onComplete.Subscribe([&] { ++completions; });
    mover->onUpdate.Subscribe([] {});
    mover->Animate({0, 0, 0}, {1, 1, 0}, 1.0F);
    Step(0.5);
    mover->Stop();
    EXPECT_TRUE(mover->onUpdate.Empty());
    // The completion subscriber outlives Stop(), yet it is not called for the interrupted run, as
    // the zero count below shows.
    EXPECT_FALSE(mover->onComplete.Empty());
    const auto at = mover->GetGameObject().GetTransform().localPosition;
    Step(1.0);
    EXPECT_EQ(mover->GetGameObject().GetTransform().localPosition, at);
    EXPECT_EQ(completions, 0);
}

class ParalaxTest : public VarkoTest::EngineTest {
protected:
    // The gyroscope is a process-wide instance, so it is reset before and after each test to keep
    // gravity and the enabled flag from leaking into others.
    ParalaxTest() { Platform::Gyroscope::Instance().Reset(); }
    ~ParalaxTest() override { Platform::Gyroscope::Instance().Reset(); }
};

TEST_F(ParalaxTest, LayerMovesAtMostHalfTheStageSlack) {
    Engine::Screen::SetResolution(720, 1280);  // stage 360 × 640
    ASSERT_EQ(Varko::Framework::StageUtil::ComputeStageSize(), (Engine::Vector2{360, 640}));
    auto& gyroscope = Platform::Gyroscope::Instance();
    gyroscope.SetEnabled(true);
    gyroscope.SetGravity({0, -1, 0});
    auto* object = Engine::GameObject::Create("Background");
    // The starting position is off the origin so that the checks can tell an offset added to it
    // from a position that replaces it.
    object->GetTransform().localPosition = {5, 7, 1};
    object->SetActive(false);
    auto* paralax = object->AddComponent<Paralax>();
    paralax->xKoef = 60;
    paralax->yKoef = 0;
    object->SetActive(true);
    EXPECT_FLOAT_EQ(paralax->MaxOffset().x, 1.0F);

    // Gravity x of 0.5 times xKoef 60 moves the layer by 30. yKoef is 0, so y stays at 7 although
    // gravity y changed too.
    gyroscope.SetGravity({0.5F, -0.5F, 0});
    Step();
    EXPECT_EQ(object->GetTransform().localPosition, (Engine::Vector3{5 + 30, 7, 1}));
    // -3 × 60 would be -180; the shift stops at 60 because the x offset is limited to 1.
    gyroscope.SetGravity({-3, 2, 0});
    Step();
    EXPECT_EQ(object->GetTransform().localPosition, (Engine::Vector3{5 - 60, 7, 1}));
    // With the sensor off the layer holds its last place. Following the new gravity x of 0 would
    // have brought it back to 5.
    gyroscope.SetEnabled(false);
    gyroscope.SetGravity({0, -1, 0});
    Step();
    EXPECT_EQ(object->GetTransform().localPosition, (Engine::Vector3{5 - 60, 7, 1}));
}

class SlotFollowerTest : public VarkoTest::EngineTest {
protected:
    SlotFollowerTest() {
        auto data = Engine::SkeletonData::Create("Safe");
        data->bones.push_back({"root", -1, 0, 0, 0, 1, 1});
        // Its parent index 0 refers to root, and the slot below names this bone by its index 1, so
        // the order of the pushes matters. The offsets 12 and 34 differ so that swapped axes would
        // show.
        data->bones.push_back({"glow", 0, 12, 34, 0, 1, 1});
        data->slots.push_back({"glow", 1, "", {1, 1, 1, 0.5F}});
        skeletonObject = Engine::GameObject::Create("Skeleton");
        skeleton = skeletonObject->AddComponent<Engine::SkeletonAnimation>();
        skeleton->SetSkeletonDataAsset(data);
        skeleton->Initialize(true);
        skeleton->GetSkeleton()->UpdateWorldTransform();
    }
    SlotFollower* MakeFollower(bool followZ) {
        auto* object = Engine::GameObject::Create("Follower", skeletonObject);
        // The depth of 5 differs from the bone's 0, which lets the tests see whether z was
        // written.
        object->GetTransform().localPosition = {0, 0, 5};
        sprite = object->AddComponent<Engine::SpriteRenderer>();
        // Set before the follower is added, so this is the colour it finds as the base.
        sprite->SetColor({1, 0.5F, 0.5F, 0.8F});
        object->SetActive(false);
        auto* follower = object->AddComponent<SlotFollower>();
        follower->slotName = "glow";
        follower->boneName = "glow";
        follower->followZPosition = followZ;
        follower->SetSkeletonRenderer(skeleton);
        object->SetActive(true);
        return follower;
    }
    Engine::GameObject* skeletonObject = nullptr;
    Engine::SkeletonAnimation* skeleton = nullptr;
    Engine::SpriteRenderer* sprite = nullptr;
};

TEST_F(SlotFollowerTest, DirectChildFollowsTheBoneAndTakesTheSlotColour) {
    auto* follower = MakeFollower(true);
    Step();
    const auto& t = follower->GetGameObject().GetTransform();
    EXPECT_FLOAT_EQ(t.localPosition.x, 12.0F);
    EXPECT_FLOAT_EQ(t.localPosition.y, 34.0F);
    EXPECT_FLOAT_EQ(t.localPosition.z, 0.0F);
    // The slot's alpha of 0.5 scales the sprite's 0.8 to 0.4. If the tint built up, the second
    // step would give 0.2.
    EXPECT_EQ(sprite->GetColor(), (Engine::Color{1, 0.5F, 0.5F, 0.4F}));
    Step();
    EXPECT_EQ(sprite->GetColor(), (Engine::Color{1, 0.5F, 0.5F, 0.4F}));  // from the base colour every frame
}

TEST_F(SlotFollowerTest, DepthStaysAsAuthoredWithoutFollowZ) {
    auto* follower = MakeFollower(false);
    Step();
    EXPECT_FLOAT_EQ(follower->GetGameObject().GetTransform().localPosition.z, 5.0F);
}

TEST_F(SlotFollowerTest, NegativeBoneScaleTurnsAFurtherHalfTurn) {
    auto* follower = MakeFollower(true);
    auto* bone = skeleton->GetSkeleton()->FindBone("glow");
    bone->scaleX = -1;  // the skeleton poses the world values from these every frame
    bone->rotation = 30;
    skeleton->GetSkeleton()->UpdateWorldTransform();
    const float radians = 30.0F * 3.14159265F / 180.0F;
    // With scaleX at -1 both arguments turn negative, so the angle comes out as -150 degrees
    // instead of 30. It is halved because a quaternion about z holds the sine and cosine of half
    // the angle.
    const float half = std::atan2(std::sin(radians) * -1.0F, std::cos(radians) * -1.0F) / 2.0F;
    Step();
    const auto plain = follower->GetGameObject().GetTransform().localRotation;
    EXPECT_NEAR(plain.z, std::sin(half), 1e-5F);
    EXPECT_NEAR(plain.w, std::cos(half), 1e-5F);
    follower->followLocalScale = true;
    Step();
    const auto turned = follower->GetGameObject().GetTransform().localRotation;
    // Adding a quarter turn to the half angle is a half turn of the object: -150 + 180 = 30
    // degrees. The mirrored scale is now carried by localScale, so the rotation goes back to the
    // bone's own.
    EXPECT_NEAR(turned.z, std::sin(half + 1.5707964F), 1e-5F);
    EXPECT_NEAR(turned.w, std::cos(half + 1.5707964F), 1e-5F);
    EXPECT_EQ(follower->GetGameObject().GetTransform().localScale, (Engine::Vector3{-1, 1, 1}));
}

TEST_F(SlotFollowerTest, UnknownSlotLogsEveryFrameAndFollowsNothing) {
    auto* follower = MakeFollower(true);
    follower->slotName = "missing";
    // The follower was already set up with the valid slot on activation, so it has to be
    // initialised again for the new name to count.
    follower->Initialize();
    Step(1.0 / 30.0, 2);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);
    EXPECT_EQ(log.OfType(Engine::LogType::Error)[0].message, "slot not found: missing");
    // Following would have set z to 0, so the untouched 5 shows that the position was not written
    // either.
    EXPECT_FLOAT_EQ(follower->GetGameObject().GetTransform().localPosition.z, 5.0F);
}

}  // namespace
