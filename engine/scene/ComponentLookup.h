#pragma once
// The engine's own look-up of components by type for its per-frame passes (the layout of every
// root canvas, the rectangles' catch-up): the answers of `GameObject::GetComponent` and
// `GetComponents` without a `dynamic_cast` per component and without building a list. Not for game
// code, which keeps using GameObject's look-up.

#include <atomic>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneAccess.h"

namespace Engine {

inline const std::vector<std::unique_ptr<Component>>& SceneAccess::ComponentsOf(const GameObject& object) {
    return object.m_components;
}
inline bool SceneAccess::Removed(const Component& component) { return component.m_destroyed; }
inline bool SceneAccess::SelfActive(const GameObject& object) { return object.m_activeSelf && !object.m_destroying; }

}  // namespace Engine

namespace Engine::Detail {

/// The address of a component's dynamic type's `type_info`. A function of its own: GCC 12 takes the
/// static type for `typeid` of a non-dependent operand inside a template.
[[nodiscard]] inline std::uintptr_t DynamicTypeKey(const Component& component) {
    return reinterpret_cast<std::uintptr_t>(&typeid(component));
}

/// Whether a component is a T, remembered per dynamic type.
///
/// A `dynamic_cast` walks the class hierarchy and, between libraries, compares type names as
/// strings; the answer depends only on the component's dynamic type, so it is computed once per
/// type and kept in a direct-mapped table keyed by the address of the type's `type_info`. Each slot
/// is one word (the address, with the answer in its low bit; `type_info` objects are word-aligned),
/// so two threads that race on a slot at worst compute an answer again: never a wrong one. Two
/// types that share a slot take turns in it (a miss costs the `dynamic_cast` it replaces). A type
/// with two `type_info` copies (one per shared library) takes two slots with the same answer.
template <typename T>
class ComponentCast final {
public:
    [[nodiscard]] static T* CastOrNull(Component* component) {
        const std::uintptr_t key = DynamicTypeKey(*component);
        std::atomic<std::uintptr_t>& slot = s_slots[Index(key)];
        const std::uintptr_t known = slot.load(std::memory_order_relaxed);
        bool isA;
        if ((known & ~std::uintptr_t{1}) == key) {
            isA = (known & 1U) != 0;
        } else {
            T* typed = dynamic_cast<T*>(component);
            slot.store(key | (typed ? 1U : 0U), std::memory_order_relaxed);
            return typed;
        }
        if (!isA) return nullptr;
        // A T that holds its one Component part as a plain base: the down-cast needs no walk.
        if constexpr (requires { static_cast<T*>(component); }) {
            return static_cast<T*>(component);
        } else {
            return dynamic_cast<T*>(component);  // an interface beside Component: a cross-cast
        }
    }

private:
    static constexpr std::size_t kSlots = 64;
    static std::size_t Index(std::uintptr_t key) {
        // Addresses of `type_info` objects are multiples of 8 and often close together.
        return static_cast<std::size_t>(((key >> 3) * 0x9E3779B97F4A7C15ULL) >> 58) & (kSlots - 1);
    }
    static inline std::atomic<std::uintptr_t> s_slots[kSlots] = {};
};

/// `GameObject::GetComponent<T>`: the first T not being removed, or null.
template <typename T>
[[nodiscard]] T* FirstComponentOrNull(const GameObject& object) {
    for (const auto& component : SceneAccess::ComponentsOf(object)) {
        if (SceneAccess::Removed(*component)) continue;
        if (T* typed = ComponentCast<T>::CastOrNull(component.get())) return typed;
    }
    return nullptr;
}

/// `visit(T&)` for each T of `GetComponents<T>`, in the same order, with no list built. The visit
/// must not add or remove components.
template <typename T, typename Visit>
void ForEachComponent(const GameObject& object, Visit&& visit) {
    for (const auto& component : SceneAccess::ComponentsOf(object)) {
        if (SceneAccess::Removed(*component)) continue;
        if (T* typed = ComponentCast<T>::CastOrNull(component.get())) visit(*typed);
    }
}

}  // namespace Engine::Detail
