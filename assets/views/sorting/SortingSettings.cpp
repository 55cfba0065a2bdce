#include "assets/views/sorting/SortingSettings.h"

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace Varko::Util {

void SortingSettings::ApplySettings() {
    Engine::Renderer* renderer = GetGameObject().GetComponent<Engine::Renderer>();
    if (renderer == nullptr) return;
    renderer->SetSortingLayerID(layer);
    renderer->SetSortingOrder(order);
}

}  // namespace Varko::Util
