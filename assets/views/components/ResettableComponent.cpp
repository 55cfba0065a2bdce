#include "assets/views/components/ResettableComponent.h"

#include <vector>

#include "engine/scene/GameObject.h"

namespace Varko::Util::Components {

// A copy is parked until its own creation exposes it.
ResettableComponent::ResettableComponent(const ResettableComponent& other) : Component(other), IResettable(other) {}

void ResettableComponent::Expose() {
    if (!disposed) return;
    disposed = false;
    OnExpose();
}

void ResettableComponent::Dispose() {
    if (disposed) return;
    disposed = true;
    OnDispose();
}

void ResettableComponent::ExposeChildren() {
    // weak handles: a hook may destroy a later entry
    std::vector<Engine::Ref<ResettableComponent>> components;
    for (ResettableComponent* c : GetGameObject().GetComponentsInChildren<ResettableComponent>()) components.emplace_back(c);
    for (const auto& component : components) {
        if (ResettableComponent* c = component.Get()) c->Expose();
    }
}

void ResettableComponent::DisposeChildren() {
    std::vector<Engine::Ref<ResettableComponent>> components;
    for (ResettableComponent* c : GetGameObject().GetComponentsInChildren<ResettableComponent>()) components.emplace_back(c);
    for (const auto& component : components) {
        if (ResettableComponent* c = component.Get()) c->Dispose();
    }
}

void ResettableComponent::Awake() { Expose(); }

void ResettableComponent::OnDestroy() { Dispose(); }

}  // namespace Varko::Util::Components
