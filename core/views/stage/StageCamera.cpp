/*
 * Creates the entity that lets the size system find this camera, and shortens type names for the
 * error log.
 */
#include "core/views/stage/StageCamera.h"

#include "core/views/framework/Tags.h"
#include "engine/ecs/Component.h"
#include "engine/render/Camera.h"

namespace Varko::Framework {

std::string StageCamera::TypeName(const std::type_info& type) {
    const std::string full = Engine::Detail::DemangledName(type);
    const std::size_t colon = full.rfind("::");
    // Skips both colons: "Varko::Framework::StageCamera" becomes "StageCamera".
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

void StageCamera::OnCreateEntity() {
    // Must come first, since the additions below do nothing without an entity.
    CreateEntity();
    AddEntityComponent<FitToStage>();
    AddEntityComponentObject(GetGameObject().GetComponent<Engine::Camera>());
}

}  // namespace Varko::Framework
