#pragma once

#include "engine/Math.h"
#include "engine/ecs/Fwd.h"

namespace Varko::Framework {

/// Keeps the orthographic stage cameras (`FitToStage` and a camera) at half the stage height and
/// their pixel rectangle on the safe area, narrowed to 3:4 and centred on wider screens. Other
/// cameras are left alone. Simulation group, in frames with a fitted camera.
class StageCameraSizeSystem final : public Engine::SystemBase {
public:
    StageCameraSizeSystem();

    /// The safe area narrowed to at most 0.75 × its height, centred.
    [[nodiscard]] static Engine::Rect CameraPixelRect(Engine::Rect safeArea);

protected:
    void OnCreate() override;
    void OnUpdate(const Engine::WorldTime& time) override;

private:
    Engine::EntityQuery* cameras = nullptr;
};

}  // namespace Varko::Framework
