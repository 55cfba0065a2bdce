/*
 * Checks the arithmetic that turns pixels into stage units, its fallback when the safe area is
 * unusable, and the order of the stage hooks. The size tests pass sizes in directly or set them on
 * the static Screen. The hook tests use a component that appends a word to a global string at each
 * hook, so one comparison checks both which hooks ran and in what order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/failures/GamePanicException.h"
#include "core/views/stage/StageBehaviour.h"
#include "core/views/stage/StageUtil.h"
#include "engine/Screen.h"
#include "engine/scene/GameObject.h"
#include "tests/core/views/ViewTestFixture.h"

namespace {

using Varko::Framework::StageUtil;

class StageUtilTest : public VarkoTest::ViewTest {};

TEST_F(StageUtilTest, StageSizeFollowsTheSafeArea) {
    struct Case {
        float width, height, stageWidth, stageHeight;
    };
    // The narrow cases fix the width at 360: 1080 by 2340 has scale 3 and height 780, while 4000 /
    // 3 would exceed 860 and is capped. The wide cases fix the height at 640: 2048 by 1536 would
    // give a width of about 853 and is capped at 480.
    const Case cases[] = {
        {1080, 1920, 360, 640},  // 9:16
        {1080, 2340, 360, 780},  // taller: width 360, taller stage
        {1536, 2048, 480, 640},  // 3:4
        {2048, 1536, 480, 640},  // wider than tall: width capped
        {1080, 4000, 360, 860},  // very tall: height capped
    };
    for (const Case& c : cases) {
        const Engine::Vector2 stage = StageUtil::ComputeStageSize({c.width, c.height});
        EXPECT_NEAR(stage.x, c.stageWidth, 1e-3) << c.width << "x" << c.height;
        EXPECT_NEAR(stage.y, c.stageHeight, 1e-3) << c.width << "x" << c.height;
    }
    EXPECT_NEAR(StageUtil::ComputePixelScale({1080, 1920}), 3.0f, 1e-5);
}

TEST_F(StageUtilTest, FallsBackToTheScreenAndPanicsWithoutOne) {
    Engine::Screen::SetResolution(1080, 2340);
    // Only the width is not a number, yet both values then come from the screen: the height is
    // 2340 and not the valid 100.
    Engine::Screen::SetSafeArea({0, 0, std::numeric_limits<float>::quiet_NaN(), 100});
    const Engine::Vector2 pixels = StageUtil::ScreenSizePixels();
    EXPECT_EQ(pixels.x, 1080);
    EXPECT_EQ(pixels.y, 2340);
    Engine::Log::DeliverQueued();
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);

    // With the screen at zero as well there is nothing left to fall back on, so the size is
    // refused with a panic.
    Engine::Screen::SetResolution(0, 0);
    Engine::Screen::SetSafeArea({0, 0, 0, 0});
    EXPECT_THROW((void)StageUtil::ComputeStageSize(), Varko::GamePanicException);
    EXPECT_THROW((void)StageUtil::ComputeStageSize({0, 100}), Varko::GamePanicException);
}

std::string g_calls;  // outlives the component

class RecordingStage final : public Varko::Framework::StageBehaviour {
public:
    // The string is global and keeps its text between tests, so each new component starts it
    // empty.
    RecordingStage() { g_calls.clear(); }
    std::string& calls = g_calls;

protected:
    void OnAddedToStage() override { calls += "added,"; }
    void OnRemovedFromStage() override { calls += "removed,"; }
    void OnStart() override { calls += "start,"; }
    void OnSuspend() override { calls += "suspend,"; }
    Engine::Routine CoOnStart() override {
        calls += "co,";
        co_return;
    }
};

TEST_F(StageUtilTest, StageBehaviourTurnsTheLifeCycleIntoStageHooks) {
    auto* object = Engine::GameObject::Create("Screen");
    auto* stage = object->AddComponent<RecordingStage>();
    EXPECT_EQ(stage->calls, "");
    Step();
    EXPECT_EQ(stage->calls, "added,start,co,");
    object->SetActive(false);
    object->SetActive(true);
    // No Step is needed here: switching the object off and on runs the hooks at once. Start and
    // its coroutine run again, but added does not, since the object never left the stage.
    EXPECT_EQ(stage->calls, "added,start,co,suspend,start,co,");
    Engine::Object::Destroy(object);
    Step();
    // The component is gone by now, so the global is read and not the member reference.
    EXPECT_EQ(g_calls, "added,start,co,suspend,start,co,suspend,removed,");
    Engine::Log::DeliverQueued();
    bool logged = false;
    for (const auto& entry : log.entries) logged |= entry.message == "[StageBehaviour Start] Screen";
    EXPECT_TRUE(logged);
}

TEST_F(StageUtilTest, StageBehaviourDisabledBeforeItsFirstStartGetsNoSuspend) {
    auto* object = Engine::GameObject::Create("Screen");
    auto* stage = object->AddComponent<RecordingStage>();
    // No Step has run, so no hook has either; the later destruction must then send neither suspend
    // nor removed.
    stage->SetEnabled(false);
    Engine::Object::Destroy(object);
    Step();
    EXPECT_EQ(g_calls, "");
}

}  // namespace
