#pragma once
// The project's functions over scene objects and the entity-component world (the part of
// `Extensions` that needs the engine's scene and world headers).

#include <typeindex>
#include <typeinfo>
#include <utility>

#include "engine/ecs/World.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Varko::Core::Extensions {

/// Whether the scene object carries a component of type T (or derived from it).
template <typename T>
[[nodiscard]] bool HasComponent(const Engine::GameObject& sceneObject) {
    return sceneObject.GetComponent<T>() != nullptr;
}

/// Whether the scene object carries a component of exactly that type. A type known only at run
/// time cannot be tested for base classes in C++; use the typed form for those.
[[nodiscard]] inline bool HasComponent(const Engine::GameObject& sceneObject, std::type_index type) {
    for (const Engine::Component* component : sceneObject.AllComponents()) {
        if (std::type_index(typeid(*component)) == type) return true;
    }
    return false;
}

/// The scene-tree node an entity stands for: its plain transform component object (the node,
/// attached as `Engine::Ref<Engine::GameObject>`) when it has one, else the node of its rectangle
/// transform component object (`Engine::Ref<Engine::RectTransform>`); null when it has neither or
/// the object is gone.
[[nodiscard]] inline Engine::GameObject* GetTransformComponentObject(Engine::World& world, Engine::Entity entity) {
    if (const auto* node = world.GetComponentObjectOrNull<Engine::Ref<Engine::GameObject>>(entity)) {
        if (Engine::GameObject* object = node->Get()) return object;
        return nullptr;
    }
    if (const auto* rect = world.GetComponentObjectOrNull<Engine::Ref<Engine::RectTransform>>(entity)) {
        if (Engine::RectTransform* transform = rect->Get()) return &transform->GetGameObject();
    }
    return nullptr;
}

/// Adds the system to the world and to the update list of its group. A system names its group
/// when it is constructed (the base class takes it), so the world's own `AddSystem` files it.
template <typename T, typename... Args>
T& AddSystemToGroup(Engine::World& world, Args&&... args) {
    return world.AddSystem<T>(std::forward<Args>(args)...);
}

}  // namespace Varko::Core::Extensions
