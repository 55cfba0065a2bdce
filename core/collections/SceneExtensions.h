#pragma once
// The project's functions over scene objects and the entity-component world (the part of
// `Extensions` that needs the engine's scene and world headers).

#include <typeindex>
#include <typeinfo>
#include <utility>

#include "engine/ecs/World.h"
#include "engine/scene/GameObject.h"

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

/// Adds the system to the world and to the update list of its group. A system names its group
/// when it is constructed (the base class takes it), so the world's own `AddSystem` files it.
template <typename T, typename... Args>
T& AddSystemToGroup(Engine::World& world, Args&&... args) {
    return world.AddSystem<T>(std::forward<Args>(args)...);
}

}  // namespace Varko::Core::Extensions
