/*
 * Resizes the matched world-space canvases to the stage size, computed once per update and shared
 * by all of them. Canvases that already have that size are left untouched.
 */
#include "core/views/stage/StageCanvasSizeSystem.h"

#include "core/views/framework/Tags.h"
#include "core/views/stage/StageUtil.h"
#include "engine/ecs/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Varko::Framework {

using RectRef = Engine::Ref<Engine::RectTransform>;
using CanvasRef = Engine::Ref<Engine::Canvas>;

StageCanvasSizeSystem::StageCanvasSizeSystem() : SystemBase(Engine::SystemGroup::Simulation) {}

void StageCanvasSizeSystem::OnCreate() { canvases = &GetEntityQuery(Engine::All<FitToStage, RectRef, CanvasRef>{}); }

void StageCanvasSizeSystem::OnUpdate(const Engine::WorldTime& /*time*/) {
    const Engine::Vector2 stage = StageUtil::ComputeStageSize();
    canvases->ForEach<RectRef, CanvasRef>([&](Engine::Entity, RectRef& rectRef, CanvasRef& canvasRef) {
        Engine::RectTransform* rect = rectRef.Get();
        Engine::Canvas* canvas = canvasRef.Get();
        // The references are weak, so either object may be gone while the entity still matches;
        // canvases in other render modes keep their own size.
        if (rect == nullptr || canvas == nullptr || canvas->GetRenderMode() != Engine::RenderMode::WorldSpace) return;
        const Engine::Rect current = rect->GetRect();
        // Exact comparison, so any difference in either dimension sets both axes again, while an
        // unchanged stage causes no writes to the layout.
        if (current.width == stage.x && current.height == stage.y) return;
        rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, stage.x);
        rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, stage.y);
    });
}

}  // namespace Varko::Framework
