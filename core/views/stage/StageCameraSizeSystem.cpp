/*
 * Fits the matched cameras to the stage on each update. The stage size and one pixel rectangle are
 * worked out once, before the walk, so all cameras handled in a frame get the same values.
 */
#include "core/views/stage/StageCameraSizeSystem.h"

#include "core/views/framework/Tags.h"
#include "core/views/stage/StageUtil.h"
#include "engine/Screen.h"
#include "engine/ecs/World.h"
#include "engine/render/Camera.h"

namespace Varko::Framework {

using CameraRef = Engine::Ref<Engine::Camera>;

StageCameraSizeSystem::StageCameraSizeSystem() : SystemBase(Engine::SystemGroup::Simulation) {}

void StageCameraSizeSystem::OnCreate() { cameras = &GetEntityQuery(Engine::All<FitToStage, CameraRef>{}); }

Engine::Rect StageCameraSizeSystem::CameraPixelRect(Engine::Rect safeArea) {
    // A 1000 by 1000 area at x 0 allows a width of 750, so x becomes 125 and the width 750; a 600
    // by 1000 area is returned unchanged.
    const float maxWidth = 0.75f * safeArea.height;
    if (safeArea.width > maxWidth) {
        safeArea.x += (safeArea.width - maxWidth) * 0.5f;
        safeArea.width = maxWidth;
    }
    return safeArea;
}

void StageCameraSizeSystem::OnUpdate(const Engine::WorldTime& /*time*/) {
    const Engine::Vector2 stage = StageUtil::ComputeStageSize();
    // An orthographic size is half the visible height, hence the halving.
    const float orthographicSize = stage.y * 0.5f;
    Engine::Rect area = Engine::Screen::SafeArea();
    const Engine::Vector2 pixels = StageUtil::ScreenSizePixels();
    // the same fallback to the whole screen as the stage size
    if (area.width != pixels.x || area.height != pixels.y) area = Engine::Rect{0.0f, 0.0f, pixels.x, pixels.y};
    const Engine::Rect pixelRect = CameraPixelRect(area);
    cameras->ForEach<CameraRef>([&](Engine::Entity, CameraRef& ref) {
        Engine::Camera* camera = ref.Get();
        // Leaves only this camera out, its object being destroyed or its projection not
        // orthographic; the walk goes on.
        if (camera == nullptr || !camera->Orthographic()) return;
        camera->SetOrthographicSize(orthographicSize);
        camera->SetPixelRect(pixelRect);
    });
}

}  // namespace Varko::Framework
