#include "engine/ecs/World.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <deque>
#include <exception>
#include <mutex>
#include <string_view>

#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/Snapshot.h"
#include "engine/Time.h"

namespace Engine {

// ---- Component type registry ---------------------------------------------------------------

namespace Detail {
namespace {
// A deque: references handed out stay valid while later types register.
std::deque<ComponentTypeInfo>& Registry() {
    static std::deque<ComponentTypeInfo> registry;
    return registry;
}
std::mutex& RegistryMutex() {
    static std::mutex mutex;
    return mutex;
}
}  // namespace

ComponentTypeId RegisterComponentType(ComponentTypeInfo info) {
    // Registration happens once per type (a function-local static); the lock only guards the
    // vector against two types registering from two threads at once.
    const std::lock_guard lock(RegistryMutex());
    Registry().push_back(std::move(info));
    return static_cast<ComponentTypeId>(Registry().size() - 1);
}

const ComponentTypeInfo& ComponentTypeInfoOf(ComponentTypeId id) {
    const std::lock_guard lock(RegistryMutex());
    return Registry().at(id);
}

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string result = (status == 0 && name != nullptr) ? std::string(name) : std::string(type.name());
    std::free(name);
    return result;
}
}  // namespace Detail

// ---- World identity ------------------------------------------------------------------------

namespace {
struct LiveWorld {
    World::Id id;
    World* world;
};
// Never destroyed: a lookup by id stays safe from a destructor that runs while the process's
// statics end (a directory waking a world's system as it goes).
std::vector<LiveWorld>& LiveWorlds() {
    static auto* worlds = new std::vector<LiveWorld>();
    return *worlds;
}
World::Id g_lastWorldId = 0;
World* g_defaultWorld = nullptr;

std::string EntityText(Entity e) {
    return std::to_string(e.index) + ":" + std::to_string(e.version);
}

std::string_view GroupName(SystemGroup group) {
    switch (group) {
        case SystemGroup::Initialization: return "initialization";
        case SystemGroup::Simulation: return "simulation";
        case SystemGroup::Presentation: return "presentation";
    }
    return "unknown";
}
}  // namespace

World::World() : m_id(++g_lastWorldId) {
    LiveWorlds().push_back(LiveWorld{m_id, this});
}

World::~World() {
    DetachFromPlayer();
    // Systems end in the reverse order of their creation, each on its own: one failing teardown
    // does not keep the others from releasing what they hold.
    for (auto it = m_systems.rbegin(); it != m_systems.rend(); ++it) {
        SystemBase& system = **it;
        try {
            if (system.m_running) {
                system.m_running = false;
                system.OnStopRunning();
            }
            system.OnDestroy();
        } catch (const std::exception& exception) {
            Log::Exception(exception);
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
    m_systems.clear();
    std::erase_if(LiveWorlds(), [this](const LiveWorld& w) { return w.world == this; });
    if (g_defaultWorld == this) g_defaultWorld = nullptr;
}

World* World::FindOrNull(Id id) {
    for (const LiveWorld& w : LiveWorlds()) {
        if (w.id == id) return w.world;
    }
    return nullptr;
}

World* World::DefaultOrNull() { return g_defaultWorld; }
void World::SetDefault(World* world) { g_defaultWorld = world; }

// ---- Entities ------------------------------------------------------------------------------

Entity World::CreateEntity() {
    RequireStructuralChange("CreateEntity");
    std::uint32_t index = 0;
    if (!m_freeSlots.empty()) {
        index = m_freeSlots.back();
        m_freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(m_slots.size());
        m_slots.push_back(Slot{});
    }
    Slot& slot = m_slots[index];
    slot.alive = true;
    slot.destroyPending = false;
    ++m_liveCount;
    return Entity{index, slot.version};
}

Entity World::CreateEntity(const EntityArchetype& archetype) {
    const Entity e = CreateEntity();
    for (const ComponentType type : archetype.Types()) AddComponent(e, type);
    return e;
}

void World::DestroyEntity(Entity e) {
    RequireStructuralChange("DestroyEntity");
    if (!Exists(e)) return;
    bool keepsSystemState = false;
    for (ComponentTypeId id = 0; id < m_pools.size(); ++id) {
        ComponentPoolBase* pool = m_pools[id].get();
        if (pool == nullptr || !pool->Contains(e)) continue;
        if (Detail::ComponentTypeInfoOf(id).isSystemState) {
            keepsSystemState = true;
        } else {
            pool->Remove(e);
        }
    }
    if (keepsSystemState) {
        m_slots[e.index].destroyPending = true;
    } else {
        ReleaseEntity(e);
    }
}

void World::DestroyEntity(const EntityQuery& query) {
    for (const Entity e : query.ToEntityArray()) DestroyEntity(e);
}

bool World::Exists(Entity e) const {
    return e.index < m_slots.size() && m_slots[e.index].alive && m_slots[e.index].version == e.version;
}

bool World::IsDestroyPending(Entity e) const { return Exists(e) && m_slots[e.index].destroyPending; }

void World::ReleaseEntity(Entity e) {
    for (const auto& pool : m_pools) {
        if (pool != nullptr) pool->Remove(e);
    }
    Slot& slot = m_slots[e.index];
    slot.alive = false;
    slot.destroyPending = false;
    // Version 0 marks the null entity; a slot that wraps around skips it.
    slot.version = slot.version == 0xFFFFFFFFu ? 1u : slot.version + 1;
    m_freeSlots.push_back(e.index);
    --m_liveCount;
}

bool World::HasSystemStateComponent(Entity e) const {
    return std::any_of(m_systemStateTypes.begin(), m_systemStateTypes.end(),
                       [&](ComponentTypeId id) { return m_pools[id]->Contains(e); });
}

void World::ReleaseIfOnlyPending(Entity e) {
    if (IsDestroyPending(e) && !HasSystemStateComponent(e)) ReleaseEntity(e);
}

void World::RequireStructuralChange(const char* operation) const {
    if (m_iterationDepth > 0) {
        throw std::logic_error(std::string("[World] ") + operation +
                               " while a query is being iterated; collect first or use an EntityCommandBuffer");
    }
}

void World::RequireLiveEntity(Entity e, const char* operation) const {
    if (!Exists(e)) {
        throw std::invalid_argument(std::string("[World] ") + operation + ": entity " + EntityText(e) +
                                    " does not exist");
    }
}

// ---- Components known at run time ----------------------------------------------------------

ComponentPoolBase& World::EnsurePool(ComponentTypeId id) {
    if (id >= m_pools.size()) m_pools.resize(static_cast<std::size_t>(id) + 1);
    if (m_pools[id] == nullptr) {
        const ComponentTypeInfo& info = Detail::ComponentTypeInfoOf(id);
        m_pools[id] = info.makePool();
        m_pools[id]->ShareChangesWith(m_structuralChanges);
        if (info.isSystemState) m_systemStateTypes.push_back(id);
    }
    return *m_pools[id];
}

bool World::AddComponent(Entity e, ComponentType type) {
    RequireStructuralChange("AddComponent");
    RequireLiveEntity(e, "AddComponent");
    return EnsurePool(type.id).AddDefault(e);
}

bool World::RemoveComponent(Entity e, ComponentType type) {
    ComponentPoolBase* pool = PoolOrNull(type.id);
    if (pool == nullptr || !Exists(e) || !pool->Contains(e)) return false;
    RequireStructuralChange("RemoveComponent");
    pool->Remove(e);
    if (type.Info().isSystemState) ReleaseIfOnlyPending(e);
    return true;
}

bool World::HasComponent(Entity e, ComponentType type) const {
    const ComponentPoolBase* pool = PoolOrNull(type.id);
    return pool != nullptr && Exists(e) && pool->Contains(e);
}

void World::SetArchetype(Entity e, const EntityArchetype& archetype) {
    RequireStructuralChange("SetArchetype");
    RequireLiveEntity(e, "SetArchetype");
    const auto& wanted = archetype.Types();
    for (ComponentTypeId id = 0; id < m_pools.size(); ++id) {
        ComponentPoolBase* pool = m_pools[id].get();
        if (pool == nullptr || !pool->Contains(e) || Detail::ComponentTypeInfoOf(id).isSystemState) continue;
        if (std::find(wanted.begin(), wanted.end(), ComponentType{id}) == wanted.end()) pool->Remove(e);
    }
    for (const ComponentType type : wanted) EnsurePool(type.id).AddDefault(e);
}

// ---- Queries -------------------------------------------------------------------------------

EntityQuery& World::CreateEntityQuery(QueryDesc desc) {
    for (const auto& query : m_queries) {
        if (query->Desc() == desc) return *query;
    }
    m_queries.push_back(std::make_unique<EntityQuery>(*this, std::move(desc)));
    return *m_queries.back();
}

EntityQuery::EntityQuery(World& world, QueryDesc desc) : m_world(&world), m_desc(std::move(desc)) {
    if (m_desc.all.empty()) throw std::logic_error("[EntityQuery] a query needs at least one type in All");
    for (const ComponentType type : m_desc.all) m_all.push_back(&world.EnsurePool(type.id));
    for (const ComponentType type : m_desc.none) m_none.push_back(&world.EnsurePool(type.id));
}

const ComponentPoolBase* EntityQuery::DrivingPool() const {
    // Walk the smallest of the required types; every other filter is a sparse lookup.
    const ComponentPoolBase* smallest = m_all.front();
    for (const ComponentPoolBase* pool : m_all) {
        if (pool->Size() < smallest->Size()) smallest = pool;
    }
    return smallest;
}

bool EntityQuery::MatchesOthers(Entity e, const ComponentPoolBase* driver) const {
    for (const ComponentPoolBase* pool : m_all) {
        if (pool != driver && !pool->Contains(e)) return false;
    }
    for (const ComponentPoolBase* pool : m_none) {
        if (pool->Contains(e)) return false;
    }
    return true;
}

bool EntityQuery::Matches(Entity e) const {
    return m_world->Exists(e) && m_all.front()->Contains(e) && MatchesOthers(e, m_all.front());
}

std::uint64_t EntityQuery::PoolChanges() const {
    std::uint64_t sum = 0;
    for (const ComponentPoolBase* pool : m_all) sum += pool->Changes();
    for (const ComponentPoolBase* pool : m_none) sum += pool->Changes();
    return sum;
}

bool EntityQuery::IsEmpty() const {
    const std::uint64_t changes = PoolChanges();
    if (changes == m_emptyAt) return m_empty;
    const ComponentPoolBase* driver = DrivingPool();
    m_empty = std::none_of(driver->Entities().begin(), driver->Entities().end(),
                           [&](Entity e) { return MatchesOthers(e, driver); });
    m_emptyAt = changes;
    return m_empty;
}

int EntityQuery::CalculateEntityCount() const {
    const ComponentPoolBase* driver = DrivingPool();
    int count = 0;
    for (const Entity e : driver->Entities()) count += MatchesOthers(e, driver) ? 1 : 0;
    return count;
}

std::vector<Entity> EntityQuery::ToEntityArray() const {
    std::vector<Entity> result;
    ToEntityArray(result);
    return result;
}

void EntityQuery::ToEntityArray(std::vector<Entity>& out) const {
    out.clear();
    const ComponentPoolBase* driver = DrivingPool();
    for (const Entity e : driver->Entities()) {
        if (MatchesOthers(e, driver)) out.push_back(e);
    }
}

void EntityQuery::RequireInAllFilter(ComponentType type) const {
    if (std::find(m_desc.all.begin(), m_desc.all.end(), type) == m_desc.all.end()) {
        throw std::logic_error("[EntityQuery] ForEach reads " + type.Info().name + ", which is not in the query's All");
    }
}

// ---- Systems -------------------------------------------------------------------------------

SystemBase::SystemBase(SystemGroup group) : m_group(group) {}
SystemBase::~SystemBase() = default;

World& SystemBase::GetWorld() const {
    if (m_world == nullptr) throw std::logic_error("[SystemBase] the system is not part of a world yet");
    return *m_world;
}

EntityQuery& SystemBase::AddGatingQuery(EntityQuery& query) {
    if (std::find(m_queries.begin(), m_queries.end(), &query) == m_queries.end()) m_queries.push_back(&query);
    m_shouldRunAt = kNeverCounted;
    if (m_world != nullptr) ++m_world->m_wakes;
    return query;
}

void SystemBase::RequestUpdate() {
    m_updateRequested = true;
    if (m_world != nullptr) ++m_world->m_wakes;
}

bool SystemBase::ShouldRun() const {
    if (m_alwaysUpdate || m_queries.empty()) return true;
    // Whether a query matches can change only with a structural change somewhere in the world.
    const std::uint64_t changes = m_world->StructuralChanges();
    if (changes != m_shouldRunAt) {
        m_shouldRun = std::any_of(m_queries.begin(), m_queries.end(), [](const EntityQuery* q) { return !q->IsEmpty(); });
        m_shouldRunAt = changes;
    }
    return m_shouldRun;
}

void World::AdoptSystem(std::unique_ptr<SystemBase> system, SystemTypeId type, std::string name) {
    if (FindSystemOrNull(type) != nullptr) throw std::logic_error("[World] system added twice: " + name);
    system->m_world = this;
    system->m_type = type;
    system->m_name = std::move(name);
    SystemBase& added = *system;
    m_systems.push_back(std::move(system));
    m_orderDirty = true;
    try {
        added.OnCreate();
    } catch (...) {
        // A system that cannot be created is not kept: it would update half-made.
        m_systems.pop_back();
        throw;
    }
}

SystemBase* World::FindSystemOrNull(SystemTypeId type) const {
    for (const auto& system : m_systems) {
        if (system->m_type == type) return system.get();
    }
    return nullptr;
}

namespace {
// Orders one group: a topological sort of the update-after constraints (Kahn's algorithm) that,
// whenever several systems are free to run, takes the one added first. Systems caught in a cycle
// are reported and appended in the order they were added, so the group still runs every system.
// A constraint that names a class absent from the group is ignored.
std::vector<SystemBase*> SortGroup(SystemGroup group, const std::vector<std::unique_ptr<SystemBase>>& all) {
    std::vector<SystemBase*> members;
    for (const auto& system : all) {
        if (system->Group() == group) members.push_back(system.get());
    }
    const std::size_t n = members.size();
    std::vector<std::vector<std::size_t>> runsBefore(n);  // i -> every j that waits for i
    std::vector<int> waitingFor(n, 0);
    for (std::size_t j = 0; j < n; ++j) {
        for (const SystemTypeId after : members[j]->UpdateAfterTypes()) {
            for (std::size_t i = 0; i < n; ++i) {
                if (i == j || members[i]->Type() != after) continue;
                if (std::find(runsBefore[i].begin(), runsBefore[i].end(), j) != runsBefore[i].end()) continue;
                runsBefore[i].push_back(j);
                ++waitingFor[j];
            }
            const bool elsewhere = std::any_of(all.begin(), all.end(), [&](const auto& system) {
                return system->Type() == after && system->Group() != group;
            });
            if (elsewhere) {
                Log::WarningF("[World] {0} updates after a system of another group; the constraint is ignored",
                              members[j]->Name());
            }
        }
    }

    std::vector<SystemBase*> order;
    std::vector<bool> placed(n, false);
    for (;;) {
        std::size_t next = n;
        for (std::size_t i = 0; i < n; ++i) {
            if (!placed[i] && waitingFor[i] == 0) {
                next = i;
                break;
            }
        }
        if (next == n) break;
        placed[next] = true;
        order.push_back(members[next]);
        for (const std::size_t j : runsBefore[next]) --waitingFor[j];
    }
    if (order.size() != n) {
        std::string cycle;
        for (std::size_t i = 0; i < n; ++i) {
            if (placed[i]) continue;
            if (!cycle.empty()) cycle += ", ";
            cycle += members[i]->Name();
            order.push_back(members[i]);
        }
        Log::ErrorF("[World] Cycle in the update-after order of the {0} group: {1}", GroupName(group), cycle);
    }
    return order;
}
}  // namespace

// The order of a frame's systems, worked out once (again only when systems were added):
//   1. the groups run at their own stages of the frame: initialization first, simulation in the
//      middle, presentation last (AttachToPlayer);
//   2. inside a group, a system runs after every system it names with UpdateAfter;
//   3. where the constraints leave a choice, systems run in the order they were added.
void World::SortSystems() {
    for (int g = 0; g < kSystemGroupCount; ++g) m_order[g] = SortGroup(static_cast<SystemGroup>(g), m_systems);
    m_orderDirty = false;
    for (GroupRest& rest : m_rest) rest.valid = false;  // positions in the order may have moved
}

const std::vector<SystemBase*>& World::SystemsInOrder(SystemGroup group) {
    if (m_orderDirty) SortSystems();
    return m_order[static_cast<int>(group)];
}

void World::Update(SystemGroup group, const WorldTime& time) {
    GroupRest& rest = m_rest[static_cast<int>(group)];
    const std::uint64_t changesBefore = m_structuralChanges;
    const std::uint64_t wakesBefore = m_wakes;
    // a system added by another system's update first runs in the next frame
    const Detail::Snapshot<SystemBase*> systems(SystemsInOrder(group));
    if (rest.valid && rest.changesAt == changesBefore && rest.wakesAt == wakesBefore) {
        // Nothing structural changed and no system was woken since a pass that changed nothing:
        // a gated system gets the same answer, a sleeping one still sleeps; only the others run.
        // Once one of them changes something, every system after it runs as in a full pass.
        for (const std::size_t position : rest.awake) {
            const auto at = systems.begin() + static_cast<std::ptrdiff_t>(position);
            RunSystem(**at, time);
            if (m_structuralChanges != changesBefore || m_wakes != wakesBefore) {
                for (auto later = at + 1; later != systems.end(); ++later) RunSystem(**later, time);
                rest.valid = false;
                return;
            }
        }
        return;
    }
    rest.awake.clear();
    std::size_t position = 0;
    for (SystemBase* system : systems) {
        RunSystem(*system, time);
        if (system->m_running && !system->m_sleepsBetweenChanges) rest.awake.push_back(position);
        ++position;
    }
    // Systems added during the pass change the order: the next pass is a full one.
    rest.valid = m_structuralChanges == changesBefore && m_wakes == wakesBefore && !m_orderDirty;
    rest.changesAt = changesBefore;
    rest.wakesAt = wakesBefore;
}

// The world's part of a frame: its three groups at their stages of the player's frame.
void World::AttachToPlayer(Player& player) {
    DetachFromPlayer();
    m_player = &player;
    const auto runGroup = [this](SystemGroup group) {
        return [this, group] {
            const WorldTime time{Time::DeltaTime(), Time::UnscaledDeltaTime(), Time::TimeSinceStartAsDouble(),
                                 Time::UnscaledTimeAsDouble(), Time::FrameCount()};
            Update(group, time);
        };
    };
    m_playerCallbacks = {
        player.AddStageCallback(FrameStage::Initialization, runGroup(SystemGroup::Initialization)),
        player.AddStageCallback(FrameStage::Simulation, runGroup(SystemGroup::Simulation)),
        player.AddStageCallback(FrameStage::Presentation, runGroup(SystemGroup::Presentation)),
    };
}

void World::DetachFromPlayer() {
    // A player that has ended took its callbacks with it.
    if (m_player != nullptr && Player::Current() == m_player) {
        for (const SubscriptionId id : m_playerCallbacks) m_player->RemoveStageCallback(id);
    }
    m_player = nullptr;
    m_playerCallbacks.clear();
}

void World::RunSystem(SystemBase& system, const WorldTime& time) const {
    try {
        if (!system.ShouldRun()) {
            if (system.m_running) {
                system.m_running = false;
                system.OnStopRunning();
            }
            return;
        }
        if (system.m_sleepsBetweenChanges && !system.m_updateRequested &&
            system.m_updatedAt == m_structuralChanges) {
            return;  // nothing it reads has changed since its last update
        }
        if (!system.m_running) {
            system.m_running = true;
            system.OnStartRunning();
        }
        // Taken before the update: the system's own changes wake it once more, so a change it
        // makes that it would itself act on is not slept through.
        system.m_updatedAt = m_structuralChanges;
        system.m_updateRequested = false;
        system.OnUpdate(time);
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

}  // namespace Engine
