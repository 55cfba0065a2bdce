#pragma once

#include "engine/ecs/Fwd.h"

namespace Varko::Framework {

/// Keeps the world-space stage canvases (`FitToStage`, a layout rectangle and a canvas) at the
/// stage size. Other canvases are left alone. Simulation group, in frames with a fitted canvas.
class StageCanvasSizeSystem final : public Engine::SystemBase {
public:
    StageCanvasSizeSystem();

protected:
    void OnCreate() override;
    void OnUpdate(const Engine::WorldTime& time) override;

private:
    Engine::EntityQuery* canvases = nullptr;
};

}  // namespace Varko::Framework
