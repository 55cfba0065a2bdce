/*
 * Creates an entity carrying the tag and the two object references by which the canvas size system
 * finds it.
 */
#include "core/views/stage/StageCanvas.h"

#include "core/views/framework/Tags.h"
#include "engine/ecs/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Varko::Framework {

void StageCanvas::OnCreateEntity() {
    CreateEntity();
    AddEntityComponent<FitToStage>();
    // A missing component is not attached, and the size system's query then passes this entity
    // over.
    AddEntityComponentObject(GetGameObject().GetComponent<Engine::RectTransform>());
    AddEntityComponentObject(GetGameObject().GetComponent<Engine::Canvas>());
}

}  // namespace Varko::Framework
