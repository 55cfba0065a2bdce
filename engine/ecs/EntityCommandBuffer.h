#pragma once
// Structural changes recorded during iteration and applied afterwards, in recording order.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/ecs/World.h"

namespace Engine {

/// Records creations, destructions and component changes while a query is iterated, and applies
/// them in recording order at Playback, when no iteration runs.
///
/// CreateEntity gives a placeholder that later commands of the same buffer may use; at playback it
/// stands for the entity then created. A command whose entity no longer exists at playback is
/// skipped (an earlier command of the buffer, or other code, destroyed it), with a warning.
class EntityCommandBuffer final {
public:
    EntityCommandBuffer() = default;
    EntityCommandBuffer(const EntityCommandBuffer&) = delete;
    EntityCommandBuffer& operator=(const EntityCommandBuffer&) = delete;
    EntityCommandBuffer(EntityCommandBuffer&&) = default;
    EntityCommandBuffer& operator=(EntityCommandBuffer&&) = default;

    /// A placeholder for an entity created at playback.
    Entity CreateEntity();
    void DestroyEntity(Entity e);

    template <typename T>
    void AddComponent(Entity e) {
        Record(e, [](World& world, Entity target) { world.AddComponent<T>(target); });
    }
    template <typename T>
    void AddComponentData(Entity e, T value) {
        Record(e, [value = std::move(value)](World& world, Entity target) mutable {
            world.AddComponentData<T>(target, std::move(value));
        });
    }
    /// Sets a present component's value; skipped with a warning when it is missing at playback.
    template <typename T>
    void SetComponentData(Entity e, T value) {
        Record(e, [value = std::move(value)](World& world, Entity target) mutable {
            if (T* current = world.GetComponentDataOrNull<T>(target)) {
                *current = std::move(value);
            } else {
                WarnSkipped("SetComponentData", target);
            }
        });
    }
    template <typename T>
    void RemoveComponent(Entity e) {
        Record(e, [](World& world, Entity target) { world.RemoveComponent<T>(target); });
    }
    /// Gives the entity a buffer of E holding exactly these elements.
    template <typename E>
    void SetBuffer(Entity e, std::vector<E> elements) {
        Record(e, [elements = std::move(elements)](World& world, Entity target) mutable {
            world.AddBuffer<E>(target).Items() = std::move(elements);
        });
    }
    template <typename E>
    void RemoveBuffer(Entity e) {
        RemoveComponent<DynamicBuffer<E>>(e);
    }

    [[nodiscard]] bool IsEmpty() const { return m_commands.empty() && m_created == 0; }
    [[nodiscard]] std::size_t Count() const { return m_commands.size(); }

    /// Applies every command in order and empties the buffer.
    void Playback(World& world);

private:
    using Command = std::function<void(World&, Entity)>;
    struct Entry {
        Entity target;
        Command apply;
    };

    void Record(Entity e, Command command) { m_commands.push_back(Entry{e, std::move(command)}); }
    static void WarnSkipped(const char* operation, Entity e);

    std::vector<Entry> m_commands;
    std::uint32_t m_created = 0;
};

}  // namespace Engine
