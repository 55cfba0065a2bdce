#pragma once

#include "core/views/framework/ViewEntity.h"

namespace Varko::Framework {

/// Keeps a world-space canvas at the stage size: its entity carries `FitToStage`, the layout
/// rectangle and the canvas, which `StageCanvasSizeSystem` sizes.
class StageCanvas : public ViewEntity {
public:
    ENGINE_CLONEABLE(StageCanvas)

protected:
    void OnCreateEntity() override;
};

}  // namespace Varko::Framework
