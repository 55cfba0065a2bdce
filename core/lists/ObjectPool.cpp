/*
 * The type-independent half of the pool: resets the placement of a copy on its way back, and
 * reports a copy that could not be made.
 */
#include "core/lists/ObjectPool.h"

#include "engine/Log.h"
#include "engine/ui/RectTransform.h"

namespace Varko::Framework::Detail {

void RestoreReleased(Engine::GameObject& element, const Engine::GameObject* templateObject) {
    element.SetActive(false);
    auto& transform = element.GetTransform();
    transform.localPosition = Engine::Vector3::Zero();
    transform.localScale = Engine::Vector3::One();
    transform.localRotation = Engine::Quaternion::Identity();
    // With no template left, the copy keeps the size it had when released.
    if (!templateObject) return;
    const auto* templateRect = Engine::RectTransform::Of(*templateObject);
    auto* elementRect = Engine::RectTransform::Of(element);
    if (templateRect && elementRect) elementRect->SetSizeDelta(templateRect->SizeDelta());
}

void LogCreateElementFailed() { Engine::Log::Error("[ObjectPool] [CreateElement] can not create element"); }

}  // namespace Varko::Framework::Detail
