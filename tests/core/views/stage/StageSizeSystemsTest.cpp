/*
 * Checks the two systems that fit stage cameras and stage canvases to the screen, and the lookup
 * of the stage camera by tag. The tests set a resolution, run a Step in which the systems apply
 * it, then read the sizes back. A perspective camera and an overlay canvas stand beside the fitted
 * ones to show that the systems pass them by.
 */
#include <gtest/gtest.h>

#include "core/views/stage/StageCamera.h"
#include "core/views/stage/StageCameraSizeSystem.h"
#include "core/views/stage/StageCanvas.h"
#include "core/views/stage/StageCanvasSizeSystem.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/core/views/ViewTestFixture.h"

namespace {

using namespace Varko::Framework;

class StageSizeSystemsTest : public VarkoTest::ViewTest {
protected:
    StageSizeSystemsTest() {
        world->AddSystem<StageCameraSizeSystem>();
        world->AddSystem<StageCanvasSizeSystem>();
    }

    Engine::Camera* StageCameraObject(bool orthographic) {
        auto* object = Engine::GameObject::Create("Camera");
        auto* camera = object->AddComponent<Engine::Camera>();
        camera->SetOrthographic(orthographic);
        object->AddComponent<StageCamera>();
        return camera;
    }
};

TEST_F(StageSizeSystemsTest, CameraFollowsTheSafeArea) {
    struct Case {
        int width, height;
        float orthographicSize;
        Engine::Rect pixelRect;
    };
    // The orthographic size is half the stage height: 1080 by 2340 gives a stage 780 high, hence
    // 390. For 2048 by 1536 the picture is 1536 * 3 / 4 = 1152 wide, and (2048 - 1152) / 2 = 448
    // centres it.
    const Case cases[] = {
        {1080, 1920, 320, {0, 0, 1080, 1920}},
        {1080, 2340, 390, {0, 0, 1080, 2340}},
        {1536, 2048, 320, {0, 0, 1536, 2048}},   // exactly 3:4: not narrowed
        {2048, 1536, 320, {448, 0, 1152, 1536}},  // wider: narrowed to 3:4 and centred
    };
    Engine::Camera* camera = StageCameraObject(true);
    Engine::Camera* perspective = StageCameraObject(false);
    for (const Case& c : cases) {
        Engine::Screen::SetResolution(c.width, c.height);
        Step();
        EXPECT_NEAR(camera->OrthographicSize(), c.orthographicSize, 1e-3) << c.width << "x" << c.height;
        EXPECT_EQ(camera->PixelRect(), c.pixelRect) << c.width << "x" << c.height;
        // The perspective camera stays at 5 through all the cases, while the orthographic one
        // changes between 320 and 390.
        EXPECT_FLOAT_EQ(perspective->OrthographicSize(), 5.0f);
    }
}

TEST_F(StageSizeSystemsTest, WorldSpaceCanvasTakesTheStageSize) {
    Engine::Screen::SetResolution(1080, 2340);
    auto makeCanvas = [](Engine::RenderMode mode) {
        auto* object = Engine::GameObject::Create("Canvas");
        auto* rect = object->AddComponent<Engine::RectTransform>();
        object->AddComponent<Engine::Canvas>()->SetRenderMode(mode);
        object->AddComponent<StageCanvas>();
        return rect;
    };
    // This local hides the fixture's world for the rest of the test.
    Engine::RectTransform* world = makeCanvas(Engine::RenderMode::WorldSpace);
    Engine::RectTransform* overlay = makeCanvas(Engine::RenderMode::ScreenSpaceOverlay);
    Step();
    // 1080 pixels over a stage width of 360 is a scale of 3, so the height is 2340 / 3 = 780.
    EXPECT_NEAR(world->GetRect().width, 360.0f, 1e-3);
    EXPECT_NEAR(world->GetRect().height, 780.0f, 1e-3);
    EXPECT_FLOAT_EQ(overlay->GetRect().width, 100.0f);
}

TEST_F(StageSizeSystemsTest, StageCameraComponentIsFoundByTag) {
    // With no tagged camera yet, this lookup returns null and logs the first of the two errors
    // checked below.
    EXPECT_EQ(StageCamera::StageCameraComponentOrNull<Engine::Camera>(), nullptr);
    Engine::Camera* camera = StageCameraObject(true);
    camera->GetGameObject().SetTag(StageCamera::Tag);
    EXPECT_EQ(StageCamera::StageCameraComponentOrNull<Engine::Camera>(), camera);
    // Here the camera is found but has no Canvas, which gives the second error with its own
    // message.
    EXPECT_EQ(StageCamera::StageCameraComponentOrNull<Engine::Canvas>(), nullptr);
    // Log entries are queued, so they are delivered before the recorder is read.
    Engine::Log::DeliverQueued();
    const auto errors = log.OfType(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].message, "[StageCamera] Camera not found");
    EXPECT_EQ(errors[1].message, "[StageCamera] Component not found: Canvas");
}

}  // namespace
