#pragma once
// The engine's own reads of an object's components for its per-frame passes (the layout of every
// root canvas, the rectangles' catch-up): the answers of `GameObject::GetComponent` and
// `GetComponents`, without building a list. Not for game code, which keeps using GameObject's
// look-up (the same cast table behind both).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/ComponentCast.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneAccess.h"

namespace Engine {

inline const std::vector<std::unique_ptr<Component>>& SceneAccess::ComponentsOf(const GameObject& object) {
    return object.m_components;
}
inline bool SceneAccess::Removed(const Component& component) { return component.m_destroyed; }
inline bool SceneAccess::SelfActive(const GameObject& object) { return object.m_activeSelf && !object.m_destroying; }
inline std::uint32_t& SceneAccess::TypeIdOf(Component& component) { return component.m_typeId; }

}  // namespace Engine

namespace Engine::Detail {

/// `GameObject::GetComponent<T>`: the first T not being removed, or null.
template <typename T>
[[nodiscard]] T* FirstComponentOrNull(const GameObject& object) {
    return object.GetComponent<T>();
}

/// `visit(T&)` for each T of `GetComponents<T>`, in the same order, with no list built. The visit
/// must not add or remove components.
template <typename T, typename Visit>
void ForEachComponent(const GameObject& object, Visit&& visit) {
    for (const auto& component : SceneAccess::ComponentsOf(object)) {
        if (SceneAccess::Removed(*component)) continue;
        if (T* typed = CastComponentOrNull<T>(component.get(), SceneAccess::TypeIdOf(*component))) visit(*typed);
    }
}

}  // namespace Engine::Detail
