#pragma once
// The entity-component world: entities, their components, queries and the per-frame systems.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/ecs/Component.h"
#include "engine/ecs/Fwd.h"
#include "engine/ecs/Query.h"

namespace Engine {

class Player;

/// A prepared set of component types (default values) to give an entity at once.
class EntityArchetype {
public:
    EntityArchetype() = default;
    explicit EntityArchetype(std::vector<ComponentType> types) : m_types(std::move(types)) {}
    template <typename... Ts>
    [[nodiscard]] static EntityArchetype Of() {
        return EntityArchetype({ComponentType::Of<Ts>()...});
    }
    [[nodiscard]] const std::vector<ComponentType>& Types() const { return m_types; }

private:
    std::vector<ComponentType> m_types;
};

/// Owns entities, component storage, queries and systems. Main thread only.
///
/// Entities: `CreateEntity` hands out an index and a version; `DestroyEntity` removes every
/// component except system-state ones. An entity left with system-state components stays alive
/// (and matches queries on them) until the last one is removed, then its id is released. A
/// released slot is reused with a higher version, so old ids never match the new entity.
///
/// Structural changes (create, destroy, add or remove components) throw std::logic_error while a
/// query's ForEach runs; collect first or use an EntityCommandBuffer. Values may be written at any
/// time. Adding a component to an entity that does not exist throws std::invalid_argument; asking
/// or removing gives false.
///
/// Systems: `AddSystem` creates a system and runs its OnCreate; each group runs its systems in an
/// order computed once from their update-after constraints (see SortSystems). Every system runs
/// inside its own try/catch: an exception is logged and the rest of the group still runs. A
/// system's answer to whether its queries match is kept while the world's structural change
/// count stays, so an idle frame asks no query.
class World final {
public:
    using Id = std::uint64_t;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // ---- Identity --------------------------------------------------------------------------
    /// A number never reused by another world of this process.
    [[nodiscard]] Id GetId() const { return m_id; }
    /// The live world with that id, or null once it has ended.
    [[nodiscard]] static World* FindOrNull(Id id);
    /// The world the game's views create their entities in, or null.
    [[nodiscard]] static World* DefaultOrNull();
    static void SetDefault(World* world);

    // ---- Entities --------------------------------------------------------------------------
    Entity CreateEntity();
    Entity CreateEntity(const EntityArchetype& archetype);
    void DestroyEntity(Entity e);
    void DestroyEntity(const EntityQuery& query);
    [[nodiscard]] bool Exists(Entity e) const;
    /// True for an entity that was destroyed but still holds system-state components.
    [[nodiscard]] bool IsDestroyPending(Entity e) const;
    [[nodiscard]] std::size_t EntityCount() const { return m_liveCount; }
    /// Moves whenever a component (or tag, or buffer) is added to or removed from any entity,
    /// destroys included; while it stays, every query matches the same entities.
    [[nodiscard]] std::uint64_t StructuralChanges() const { return m_structuralChanges; }

    // ---- Components by type ----------------------------------------------------------------
    /// Adds a default-valued component (or tag); false when the entity already had it.
    template <typename T>
    bool AddComponent(Entity e);
    /// Adds the component with a value, or replaces the value; false when it was present.
    template <typename T>
    bool AddComponentData(Entity e, T value);
    /// Replaces the value of a present component (not a structural change).
    template <typename T>
    void SetComponentData(Entity e, T value) {
        GetComponentData<T>(e) = std::move(value);
    }
    /// The value; throws std::out_of_range when the entity lacks it.
    template <typename T>
    [[nodiscard]] T& GetComponentData(Entity e);
    template <typename T>
    [[nodiscard]] T* GetComponentDataOrNull(Entity e);
    template <typename T>
    [[nodiscard]] bool HasComponent(Entity e) const {
        return HasComponent(e, ComponentType::Of<T>());
    }
    template <typename T>
    bool RemoveComponent(Entity e) {
        return RemoveComponent(e, ComponentType::Of<T>());
    }

    /// Bulk forms: apply to every entity the query matches now (or to the listed entities).
    template <typename T>
    void AddComponent(const EntityQuery& query);
    template <typename T>
    void RemoveComponent(const EntityQuery& query);
    template <typename T>
    void AddComponent(std::span<const Entity> entities);
    template <typename T>
    void RemoveComponent(std::span<const Entity> entities);

    // ---- Components known at run time ------------------------------------------------------
    bool AddComponent(Entity e, ComponentType type);
    bool RemoveComponent(Entity e, ComponentType type);
    [[nodiscard]] bool HasComponent(Entity e, ComponentType type) const;
    /// Adds the archetype's missing types and removes the others (system-state types stay).
    void SetArchetype(Entity e, const EntityArchetype& archetype);

    // ---- Dynamic buffers -------------------------------------------------------------------
    /// The entity's buffer of E, added empty when missing (an existing buffer is kept as it is).
    template <typename E>
    DynamicBuffer<E>& AddBuffer(Entity e);
    /// Throws std::out_of_range when the entity has no such buffer.
    template <typename E>
    [[nodiscard]] DynamicBuffer<E>& GetBuffer(Entity e) {
        return GetComponentData<DynamicBuffer<E>>(e);
    }
    template <typename E>
    [[nodiscard]] DynamicBuffer<E>* GetBufferOrNull(Entity e) {
        return GetComponentDataOrNull<DynamicBuffer<E>>(e);
    }
    template <typename E>
    [[nodiscard]] bool HasBuffer(Entity e) const {
        return HasComponent<DynamicBuffer<E>>(e);
    }
    template <typename E>
    bool RemoveBuffer(Entity e) {
        return RemoveComponent<DynamicBuffer<E>>(e);
    }

    // ---- Managed component objects ---------------------------------------------------------
    /// Attaches an object (typically a weak handle to a scene component) as the entity's
    /// component of type T; replaces an earlier one of that type.
    template <typename T>
    void AddComponentObject(Entity e, T object) {
        AddComponentData<T>(e, std::move(object));
    }
    template <typename T>
    [[nodiscard]] T* GetComponentObjectOrNull(Entity e) {
        return GetComponentDataOrNull<T>(e);
    }

    // ---- Queries ---------------------------------------------------------------------------
    /// A query owned by the world (valid for the world's life). Filters: All<...>{}, None<...>{}.
    /// Asking again for the same filter gives the same query.
    template <typename... Filters>
    EntityQuery& CreateEntityQuery(Filters... filters) {
        return CreateEntityQuery(QueryDesc::From(filters...));
    }
    EntityQuery& CreateEntityQuery(QueryDesc desc);

    // ---- Systems ---------------------------------------------------------------------------
    /// Creates the system, adds it and runs its OnCreate. One system per class.
    template <typename T, typename... Args>
    T& AddSystem(Args&&... args);
    template <typename T>
    [[nodiscard]] T* GetSystemOrNull() const {
        return static_cast<T*>(FindSystemOrNull(SystemTypeOf<T>()));
    }
    /// Runs one group's systems in their order (sorting first when systems were added).
    void Update(SystemGroup group, const WorldTime& time);
    /// Computes every group's order now; Update does this on demand.
    void SortSystems();
    /// The group's systems in update order (sorted on demand).
    [[nodiscard]] const std::vector<SystemBase*>& SystemsInOrder(SystemGroup group);

    /// Runs the three groups at their stages of the player's frame, with Engine::Time's times
    /// (see World.cpp). Detached again by DetachFromPlayer or the world's end.
    void AttachToPlayer(Player& player);
    void DetachFromPlayer();

    // ---- Storage access (for queries and command buffers) ----------------------------------
    template <typename T>
    [[nodiscard]] ComponentPool<T>& Pool() {
        return static_cast<ComponentPool<T>&>(EnsurePool(ComponentType::Of<T>().id));
    }
    ComponentPoolBase& EnsurePool(ComponentTypeId id);
    [[nodiscard]] ComponentPoolBase* PoolOrNull(ComponentTypeId id) const {
        return id < m_pools.size() ? m_pools[id].get() : nullptr;
    }

private:
    friend class EntityQuery;
    friend class SystemBase;
    struct Slot {
        std::uint32_t version = 1;
        bool alive = false;
        bool destroyPending = false;
    };
    struct IterationScope {
        explicit IterationScope(World& world) : world(world) { ++world.m_iterationDepth; }
        ~IterationScope() { --world.m_iterationDepth; }
        IterationScope(const IterationScope&) = delete;
        IterationScope& operator=(const IterationScope&) = delete;
        World& world;
    };

    void RequireStructuralChange(const char* operation) const;
    void RequireLiveEntity(Entity e, const char* operation) const;
    void ReleaseEntity(Entity e);
    void ReleaseIfOnlyPending(Entity e);
    [[nodiscard]] bool HasSystemStateComponent(Entity e) const;
    void AdoptSystem(std::unique_ptr<SystemBase> system, SystemTypeId type, std::string name);
    [[nodiscard]] SystemBase* FindSystemOrNull(SystemTypeId type) const;
    void RunSystem(SystemBase& system, const WorldTime& time) const;

    Id m_id;
    std::vector<Slot> m_slots;
    std::vector<std::uint32_t> m_freeSlots;
    std::size_t m_liveCount = 0;
    std::uint64_t m_structuralChanges = 0;
    std::vector<std::unique_ptr<ComponentPoolBase>> m_pools;
    std::vector<ComponentTypeId> m_systemStateTypes;
    std::vector<std::unique_ptr<EntityQuery>> m_queries;
    std::vector<std::unique_ptr<SystemBase>> m_systems;
    std::array<std::vector<SystemBase*>, kSystemGroupCount> m_order;
    // A group's last pass, when it made no structural change and woke no system: while the
    // world's count and its wakes stay, the next pass need only run `awake` (the positions in the
    // group's order of the systems that run and do not sleep); every other system would skip as
    // it did.
    struct GroupRest {
        bool valid = false;
        std::uint64_t changesAt = 0;
        std::uint64_t wakesAt = 0;
        std::vector<std::size_t> awake;
    };
    std::array<GroupRest, kSystemGroupCount> m_rest;
    // Moves with every RequestUpdate and every query a system adds.
    std::uint64_t m_wakes = 0;
    bool m_orderDirty = false;
    int m_iterationDepth = 0;
    std::vector<Entity> m_queryMatches;  // kept for the changes made to a query's matches
    Player* m_player = nullptr;
    std::vector<SubscriptionId> m_playerCallbacks;
};

// ---- Template definitions ------------------------------------------------------------------

template <typename T>
bool World::AddComponent(Entity e) {
    static_assert(std::is_default_constructible_v<T>, "AddComponent needs a default value; use AddComponentData");
    RequireStructuralChange("AddComponent");
    RequireLiveEntity(e, "AddComponent");
    return Pool<T>().Emplace(e);
}

template <typename T>
bool World::AddComponentData(Entity e, T value) {
    RequireLiveEntity(e, "AddComponentData");
    ComponentPool<T>& pool = Pool<T>();
    if (!pool.Contains(e)) RequireStructuralChange("AddComponentData");
    return pool.Emplace(e, std::move(value));
}

template <typename T>
T& World::GetComponentData(Entity e) {
    T* value = GetComponentDataOrNull<T>(e);
    if (value == nullptr) {
        throw std::out_of_range("[World] entity " + std::to_string(e.index) + ":" + std::to_string(e.version) +
                                " has no " + ComponentType::Of<T>().Info().name);
    }
    return *value;
}

template <typename T>
T* World::GetComponentDataOrNull(Entity e) {
    if (!Exists(e)) return nullptr;
    ComponentPoolBase* pool = PoolOrNull(ComponentType::Of<T>().id);
    return pool != nullptr ? static_cast<ComponentPool<T>*>(pool)->GetOrNull(e) : nullptr;
}

template <typename T>
void World::AddComponent(const EntityQuery& query) {
    // The matches are taken first (the change may move them in or out of the query), into the
    // world's kept list; a change made meanwhile by a nested call gets a list of its own.
    std::vector<Entity> entities = std::exchange(m_queryMatches, {});
    query.ToEntityArray(entities);
    AddComponent<T>(std::span<const Entity>(entities));
    m_queryMatches = std::move(entities);
}

template <typename T>
void World::RemoveComponent(const EntityQuery& query) {
    std::vector<Entity> entities = std::exchange(m_queryMatches, {});
    query.ToEntityArray(entities);
    RemoveComponent<T>(std::span<const Entity>(entities));
    m_queryMatches = std::move(entities);
}

template <typename T>
void World::AddComponent(std::span<const Entity> entities) {
    RequireStructuralChange("AddComponent");
    ComponentPool<T>& pool = Pool<T>();
    for (const Entity e : entities) {
        if (Exists(e)) pool.Emplace(e);
    }
}

template <typename T>
void World::RemoveComponent(std::span<const Entity> entities) {
    for (const Entity e : entities) RemoveComponent<T>(e);
}

template <typename E>
DynamicBuffer<E>& World::AddBuffer(Entity e) {
    RequireLiveEntity(e, "AddBuffer");
    ComponentPool<DynamicBuffer<E>>& pool = Pool<DynamicBuffer<E>>();
    if (!pool.Contains(e)) {
        RequireStructuralChange("AddBuffer");
        pool.Emplace(e);
    }
    return *pool.GetOrNull(e);
}

template <typename T, typename... Args>
T& World::AddSystem(Args&&... args) {
    static_assert(std::is_base_of_v<SystemBase, T>, "systems derive from SystemBase");
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *system;
    AdoptSystem(std::move(system), SystemTypeOf<T>(), Detail::DemangledName(typeid(T)));
    return result;
}

namespace Detail {
/// The value of the walked pool is at the loop's position; others need a sparse lookup.
template <typename T>
T& FetchForEach(ComponentPool<T>* pool, const ComponentPoolBase* driver, std::size_t position, Entity e) {
    return static_cast<const ComponentPoolBase*>(pool) == driver ? pool->At(position) : *pool->GetOrNull(e);
}
}  // namespace Detail

template <typename... Ts, typename F>
void EntityQuery::ForEach(F&& fn) const {
    static_assert((!std::is_empty_v<Ts> && ...), "tags carry no data; list only data types");
    (RequireInAllFilter(ComponentType::Of<Ts>()), ...);
    const ComponentPoolBase* driver = DrivingPool();
    if (driver == nullptr) return;
    World::IterationScope scope(*m_world);
    std::tuple<ComponentPool<Ts>*...> pools{&m_world->Pool<Ts>()...};
    const std::vector<Entity>& entities = driver->Entities();
    for (std::size_t i = 0; i < entities.size(); ++i) {
        const Entity e = entities[i];
        if (!MatchesOthers(e, driver)) continue;
        fn(e, Detail::FetchForEach(std::get<ComponentPool<Ts>*>(pools), driver, i, e)...);
    }
}

template <typename... Filters>
EntityQuery& SystemBase::GetEntityQuery(Filters... filters) {
    return AddGatingQuery(GetWorld().CreateEntityQuery(filters...));
}

}  // namespace Engine
