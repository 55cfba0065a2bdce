#include "assets/views/sorting/CameraTransparencySortParams.h"

#include "engine/scene/GameObject.h"

namespace Varko::Util {

void CameraTransparencySortParams::Apply() {
    Engine::Camera* camera = GetGameObject().GetComponent<Engine::Camera>();
    if (camera == nullptr) return;
    camera->SetTransparencySortMode(mode);
    camera->SetTransparencySortAxis(axis);
}

}  // namespace Varko::Util
