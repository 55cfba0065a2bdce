/*
 * Implements four independent components that share no state: they store ramp values, deactivate
 * an object, raise handlers and reparent attachments.
 */
#include "assets/effects/SmallEffects.h"

#include <algorithm>

namespace Varko::Util {

void ColorRampSimpleProperties::UpdatePropertyBlock() {
    auto* block = GetComponent<RendererPropertyBlock>();
    if (!block) block = GetGameObject().AddComponent<RendererPropertyBlock>();
    if (!block) return;
    block->colors.insert_or_assign("_ColorA", colorA);
    block->colors.insert_or_assign("_ColorB", colorB);
    block->floats.insert_or_assign("_Power", power);
}

void AutoDeactivate::Start() {
    constexpr bool kInEditor = false;
    if (editorOnly && !kInEditor) return;
    GetGameObject().SetActive(false);
}

void ObjectEventBehaviour::AddObjectEvent(const void* key, Handler handler) {
    RemoveObjectEvent(key);
    objectEvent.emplace_back(key, std::move(handler));
}

void ObjectEventBehaviour::RemoveObjectEvent(const void* key) {
    std::erase_if(objectEvent, [key](const auto& entry) { return entry.first == key; });
}

void ObjectEventBehaviour::RaiseObjectEvent() {
    // Iterates over a copy, because a handler that adds or removes handlers would invalidate
    // iterators into objectEvent. A handler removed during the raise is still called in it.
    const auto handlers = objectEvent;
    for (const auto& [key, handler] : handlers) {
        if (handler) handler(GetGameObject());
    }
    sceneObjectEvent.Invoke(GetGameObject());
}

void ResourcesShiningEffect::AttachObject(Engine::GameObject* object) {
    if (!object || !attachmentContainer) return;
    // Saved before SetParent and written back after it, so the local values hold whatever
    // reparenting does to them: local x 2 is still 2 under the container.
    const Engine::Transform local = object->GetTransform();
    object->SetParent(attachmentContainer.Get());
    object->GetTransform() = local;
}

}  // namespace Varko::Util
