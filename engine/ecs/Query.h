#pragma once
// Queries of the entity-component world: the entities that have every type of an All filter and
// none of a None filter.

#include <vector>

#include "engine/ecs/Component.h"
#include "engine/ecs/Fwd.h"

namespace Engine {

/// Filter: the entity has every one of these types.
template <typename... Ts>
struct All {};
/// Filter: the entity has none of these types.
template <typename... Ts>
struct None {};

/// A query in run-time form.
struct QueryDesc {
    std::vector<ComponentType> all;
    std::vector<ComponentType> none;

    template <typename... Ts>
    void Add(All<Ts...>) {
        (all.push_back(ComponentType::Of<Ts>()), ...);
    }
    template <typename... Ts>
    void Add(None<Ts...>) {
        (none.push_back(ComponentType::Of<Ts>()), ...);
    }
    friend bool operator==(const QueryDesc&, const QueryDesc&) = default;

    template <typename... Filters>
    [[nodiscard]] static QueryDesc From(Filters... filters) {
        QueryDesc desc;
        (desc.Add(filters), ...);
        return desc;
    }
};

/// A live view of the world's entities that match a filter; owned by the world, so references
/// stay valid for the world's life. Matching is evaluated at each call.
///
/// Iteration rule: inside ForEach the world refuses structural changes (it throws
/// std::logic_error); component values may be read and written freely.
class EntityQuery {
public:
    EntityQuery(World& world, QueryDesc desc);
    EntityQuery(const EntityQuery&) = delete;
    EntityQuery& operator=(const EntityQuery&) = delete;

    /// True when no entity matches.
    [[nodiscard]] bool IsEmpty() const;
    [[nodiscard]] int CalculateEntityCount() const;
    /// The matching entities, copied: safe to change the world while walking the result.
    [[nodiscard]] std::vector<Entity> ToEntityArray() const;
    /// The same into `out` (cleared first), which keeps its storage.
    void ToEntityArray(std::vector<Entity>& out) const;
    [[nodiscard]] bool Matches(Entity e) const;
    [[nodiscard]] const QueryDesc& Desc() const { return m_desc; }

    /// Calls fn(entity, Ts&...) for every matching entity; the Ts are data components, buffers or
    /// objects of the filter's All list (tags have no data and are not passed). With no Ts,
    /// fn(entity).
    template <typename... Ts, typename F>
    void ForEach(F&& fn) const;

private:
    [[nodiscard]] const ComponentPoolBase* DrivingPool() const;
    [[nodiscard]] bool MatchesOthers(Entity e, const ComponentPoolBase* driver) const;
    void RequireInAllFilter(ComponentType type) const;
    /// The sum of the filter's pools' change counts: it moves whenever any of them changes.
    [[nodiscard]] std::uint64_t PoolChanges() const;

    World* m_world;
    QueryDesc m_desc;
    std::vector<ComponentPoolBase*> m_all;
    std::vector<ComponentPoolBase*> m_none;
    // `IsEmpty` as last worked out, kept while the pools' change count stays (asked every frame
    // by the systems).
    mutable std::uint64_t m_emptyAt = ~std::uint64_t{0};
    mutable bool m_empty = true;
};

}  // namespace Engine
