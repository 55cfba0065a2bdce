#pragma once
// Component types of the entity-component world and their storage.
//
// A component type is any plain C++ type without const or reference:
// - an empty struct is a tag (stored as membership only);
// - a struct with data is a data component;
// - DynamicBuffer<E> is a per-entity resizable array of elements E;
// - any other class, typically a weak handle to a scene component, is a managed component object;
// - a type derived from SystemStateComponent (or a buffer of such elements) is a system-state
//   component: it outlives the entity's destruction until it is removed.
//
// Storage is one sparse set per type: a dense array of entities (and of values) and a sparse array
// from entity index to dense position. Iterating a type touches only the entities that have it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/ecs/Fwd.h"

namespace Engine {

using ComponentTypeId = std::uint32_t;

/// A resizable array of elements owned by one entity. References into it stay valid until the
/// buffer changes size or the entity's buffers of this type are moved by a structural change.
template <typename T>
class DynamicBuffer {
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    [[nodiscard]] int Length() const { return static_cast<int>(m_items.size()); }
    [[nodiscard]] bool IsEmpty() const { return m_items.empty(); }
    void Add(T item) { m_items.push_back(std::move(item)); }
    void Clear() { m_items.clear(); }
    void Reserve(int capacity) { m_items.reserve(static_cast<std::size_t>(capacity < 0 ? 0 : capacity)); }
    /// Removes one element keeping the order of the rest.
    void RemoveAt(int index) { m_items.erase(m_items.begin() + CheckedIndex(index)); }
    /// Removes one element; the last one takes its place.
    void RemoveAtSwapBack(int index) {
        const std::size_t i = CheckedIndex(index);
        if (i + 1 != m_items.size()) m_items[i] = std::move(m_items.back());
        m_items.pop_back();
    }
    [[nodiscard]] T& operator[](int index) { return m_items[CheckedIndex(index)]; }
    [[nodiscard]] const T& operator[](int index) const { return m_items[CheckedIndex(index)]; }
    [[nodiscard]] iterator begin() { return m_items.begin(); }
    [[nodiscard]] iterator end() { return m_items.end(); }
    [[nodiscard]] const_iterator begin() const { return m_items.begin(); }
    [[nodiscard]] const_iterator end() const { return m_items.end(); }
    [[nodiscard]] std::vector<T>& Items() { return m_items; }
    [[nodiscard]] const std::vector<T>& Items() const { return m_items; }

private:
    [[nodiscard]] std::size_t CheckedIndex(int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= m_items.size()) {
            throw std::out_of_range("DynamicBuffer index out of range");
        }
        return static_cast<std::size_t>(index);
    }

    std::vector<T> m_items;
};

namespace Detail {
template <typename T>
struct BufferElement {
    using type = void;
};
template <typename E>
struct BufferElement<DynamicBuffer<E>> {
    using type = E;
};
template <typename T>
inline constexpr bool kIsSystemState =
    std::is_base_of_v<SystemStateComponent, T> ||
    std::is_base_of_v<SystemStateComponent, typename BufferElement<T>::type>;
}  // namespace Detail

/// Storage of one component type: a sparse set over entity indices.
class ComponentPoolBase {
public:
    static constexpr std::uint32_t kAbsent = 0xFFFFFFFFu;

    ComponentPoolBase() = default;
    ComponentPoolBase(const ComponentPoolBase&) = delete;
    ComponentPoolBase& operator=(const ComponentPoolBase&) = delete;
    virtual ~ComponentPoolBase() = default;

    [[nodiscard]] bool Contains(Entity e) const {
        return e.index < m_sparse.size() && m_sparse[e.index] != kAbsent && m_dense[m_sparse[e.index]] == e;
    }
    [[nodiscard]] std::size_t Size() const { return m_dense.size(); }
    /// The entities that have the component, in storage order.
    [[nodiscard]] const std::vector<Entity>& Entities() const { return m_dense; }
    /// Counts the entities that came and went: while it stays, `Entities` holds the same set.
    [[nodiscard]] std::uint64_t Changes() const { return m_changes; }
    /// A count shared by every pool of a world, moved together with this pool's (the world's
    /// structural change count); a pool outside a world moves a count of its own.
    void ShareChangesWith(std::uint64_t& worldChanges) { m_worldChanges = &worldChanges; }
    /// Adds a default-constructed component; nothing when present. False when it was present.
    virtual bool AddDefault(Entity e) = 0;
    /// Removes the component; false when it was absent.
    virtual bool Remove(Entity e) = 0;

protected:
    std::uint32_t InsertSlot(Entity e) {
        if (e.index >= m_sparse.size()) m_sparse.resize(static_cast<std::size_t>(e.index) + 1, kAbsent);
        const auto position = static_cast<std::uint32_t>(m_dense.size());
        m_sparse[e.index] = position;
        m_dense.push_back(e);
        ++m_changes;
        ++*m_worldChanges;
        return position;
    }
    /// Swaps the entity's slot with the last one and drops it; returns the freed position.
    std::uint32_t EraseSlot(Entity e) {
        const std::uint32_t position = m_sparse[e.index];
        const Entity last = m_dense.back();
        m_dense[position] = last;
        m_sparse[last.index] = position;
        m_dense.pop_back();
        m_sparse[e.index] = kAbsent;
        ++m_changes;
        ++*m_worldChanges;
        return position;
    }
    [[nodiscard]] std::uint32_t PositionOf(Entity e) const { return m_sparse[e.index]; }

private:
    std::vector<std::uint32_t> m_sparse;
    std::vector<Entity> m_dense;
    std::uint64_t m_changes = 0;
    std::uint64_t m_ownChanges = 0;
    std::uint64_t* m_worldChanges = &m_ownChanges;
};

template <typename T>
class ComponentPool final : public ComponentPoolBase {
public:
    static constexpr bool kIsTag = std::is_empty_v<T>;

    /// Adds or replaces the value. True when the entity did not have the component.
    template <typename... Args>
    bool Emplace(Entity e, Args&&... args) {
        if (Contains(e)) {
            if constexpr (!kIsTag) m_data[PositionOf(e)] = T(std::forward<Args>(args)...);
            return false;
        }
        InsertSlot(e);
        if constexpr (!kIsTag) m_data.emplace_back(std::forward<Args>(args)...);
        return true;
    }

    bool AddDefault(Entity e) override {
        if (Contains(e)) return false;
        if constexpr (std::is_default_constructible_v<T>) {
            return Emplace(e);
        } else {
            throw std::logic_error("component type has no default value: " + std::string(typeid(T).name()));
        }
    }

    bool Remove(Entity e) override {
        if (!Contains(e)) return false;
        const std::uint32_t position = EraseSlot(e);
        if constexpr (!kIsTag) {
            if (position + 1 != m_data.size()) m_data[position] = std::move(m_data.back());
            m_data.pop_back();
        }
        return true;
    }

    [[nodiscard]] T* GetOrNull(Entity e) {
        static_assert(!kIsTag, "a tag has no data");
        return Contains(e) ? &m_data[PositionOf(e)] : nullptr;
    }
    /// The value at a dense position (same order as Entities()).
    [[nodiscard]] T& At(std::size_t position) {
        static_assert(!kIsTag, "a tag has no data");
        return m_data[position];
    }

private:
    std::vector<T> m_data;
};

/// What the world knows about a component type.
struct ComponentTypeInfo {
    std::string name;
    bool isTag = false;
    bool isSystemState = false;
    std::unique_ptr<ComponentPoolBase> (*makePool)() = nullptr;
};

namespace Detail {
ComponentTypeId RegisterComponentType(ComponentTypeInfo info);
const ComponentTypeInfo& ComponentTypeInfoOf(ComponentTypeId id);
std::string DemangledName(const std::type_info& type);
template <typename T>
std::unique_ptr<ComponentPoolBase> MakePool() {
    return std::make_unique<ComponentPool<T>>();
}
}  // namespace Detail

/// A component type known at run time (for AddComponent(entity, type) and archetypes).
struct ComponentType {
    ComponentTypeId id = 0;

    template <typename T>
    [[nodiscard]] static ComponentType Of() {
        static_assert(std::is_same_v<T, std::remove_cvref_t<T>>, "component types are plain types");
        static const ComponentTypeId id = Detail::RegisterComponentType(ComponentTypeInfo{
            Detail::DemangledName(typeid(T)), std::is_empty_v<T>, Detail::kIsSystemState<T>, &Detail::MakePool<T>});
        return ComponentType{id};
    }

    [[nodiscard]] const ComponentTypeInfo& Info() const { return Detail::ComponentTypeInfoOf(id); }
    friend bool operator==(ComponentType, ComponentType) = default;
};

}  // namespace Engine
