#pragma once
// The forward header of the entity-component world: what a system's header needs and no more.
// A system header includes this file only; its .cpp includes "engine/ecs/World.h".

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

class World;
class EntityQuery;
class EntityCommandBuffer;
class EntityArchetype;
struct ComponentType;
template <typename T>
class DynamicBuffer;

/// One entity: a slot index and the version of that slot. A destroyed entity's slot is reused
/// with a higher version, so a stale id never refers to the new entity. The null entity has
/// version 0; live entities never do.
struct Entity {
    std::uint32_t index = 0;
    std::uint32_t version = 0;

    [[nodiscard]] static constexpr Entity Null() { return Entity{}; }
    [[nodiscard]] constexpr bool IsNull() const { return version == 0 && index == 0; }
    friend constexpr bool operator==(Entity, Entity) = default;
};

struct EntityHash {
    std::size_t operator()(Entity e) const noexcept {
        return std::hash<std::uint64_t>{}((std::uint64_t{e.version} << 32) | e.index);
    }
};

/// Marker base of system-state components: a component type derived from it stays on an entity
/// after the entity was destroyed, until a system removes it. A dynamic buffer whose element type
/// derives from it is a system-state buffer.
struct SystemStateComponent {};

/// The three groups of systems, in the order a frame runs them.
enum class SystemGroup : int {
    Initialization = 0,
    Simulation = 1,
    Presentation = 2,
};
inline constexpr int kSystemGroupCount = 3;

/// Time handed to every system of a group in one frame (seconds; game time follows the time scale).
struct WorldTime {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    std::int64_t frameCount = 0;
};

/// Identity of a system class; usable with a type that is only declared.
using SystemTypeId = const void*;
namespace Detail {
template <typename T>
struct SystemTypeTag {
    static constexpr char id = 0;
};
}  // namespace Detail
template <typename T>
[[nodiscard]] constexpr SystemTypeId SystemTypeOf() {
    return &Detail::SystemTypeTag<T>::id;
}

/// Base of every per-frame system.
///
/// A system declares its group, the systems it runs after and whether it updates always in its
/// constructor. Unless it updates always, a system that owns queries runs only in frames where
/// at least one of them matches an entity; a system without queries runs every frame.
/// OnCreate runs when the world adds the system, OnDestroy when the world ends. OnStartRunning
/// comes before the first update after a pause (or ever), OnStopRunning when the system is
/// skipped after running, and at the end of the world while it was running.
///
/// Structural changes (create or destroy entities, add or remove components) are never made while
/// a query is being iterated: collect the entities first, or record the changes in an
/// EntityCommandBuffer and play it back after the loop.
class SystemBase {
public:
    virtual ~SystemBase();
    SystemBase(const SystemBase&) = delete;
    SystemBase& operator=(const SystemBase&) = delete;

    [[nodiscard]] SystemGroup Group() const { return m_group; }
    [[nodiscard]] bool IsAlwaysUpdate() const { return m_alwaysUpdate; }
    [[nodiscard]] bool IsRunning() const { return m_running; }
    [[nodiscard]] const std::vector<SystemTypeId>& UpdateAfterTypes() const { return m_updateAfter; }
    /// The class name, for log lines.
    [[nodiscard]] const std::string& Name() const { return m_name; }
    [[nodiscard]] SystemTypeId Type() const { return m_type; }
    /// Whether the system would run now (always-update, no queries, or a query matches). The
    /// queries' answer is kept while the world's structural change count stays.
    [[nodiscard]] bool ShouldRun() const;
    /// Wakes a system that sleeps between changes: it updates at its group's next run in which it
    /// would run (later in this frame when its group has not run yet).
    void RequestUpdate();
    [[nodiscard]] bool SleepsBetweenChanges() const { return m_sleepsBetweenChanges; }

protected:
    explicit SystemBase(SystemGroup group);

    /// Runs after every system of type `Other` in the same group.
    template <typename Other>
    void UpdateAfter() {
        m_updateAfter.push_back(SystemTypeOf<Other>());
    }
    /// Call in the constructor, as SetSleepsBetweenChanges.
    void SetAlwaysUpdate(bool alwaysUpdate) { m_alwaysUpdate = alwaysUpdate; }
    /// For a system whose every input is the world's component sets or something that calls
    /// RequestUpdate when it changes: in a frame in which it would run, it updates only when the
    /// world's structural change count moved since its last update or an update was requested.
    /// While it sleeps it keeps its running state (no OnStopRunning).
    void SetSleepsBetweenChanges(bool sleeps) { m_sleepsBetweenChanges = sleeps; }

    /// The world that owns the system (valid from OnCreate on).
    [[nodiscard]] World& GetWorld() const;
    /// A query of the world that also gates this system's updates. Call from OnCreate on.
    /// Filters are `All<...>{}` and `None<...>{}` (engine/ecs/Query.h).
    template <typename... Filters>
    EntityQuery& GetEntityQuery(Filters... filters);

    virtual void OnCreate() {}
    virtual void OnStartRunning() {}
    virtual void OnUpdate(const WorldTime& time) = 0;
    virtual void OnStopRunning() {}
    virtual void OnDestroy() {}

private:
    friend class World;
    EntityQuery& AddGatingQuery(EntityQuery& query);

    static constexpr std::uint64_t kNeverCounted = ~std::uint64_t{0};

    World* m_world = nullptr;
    SystemGroup m_group;
    bool m_alwaysUpdate = false;
    bool m_running = false;
    bool m_sleepsBetweenChanges = false;
    bool m_updateRequested = false;
    // ShouldRun's queries as last asked, at that structural change count.
    mutable bool m_shouldRun = false;
    mutable std::uint64_t m_shouldRunAt = kNeverCounted;
    // The structural change count its last update started at.
    std::uint64_t m_updatedAt = kNeverCounted;
    SystemTypeId m_type = nullptr;
    std::string m_name;
    std::vector<SystemTypeId> m_updateAfter;
    std::vector<EntityQuery*> m_queries;
};

}  // namespace Engine
