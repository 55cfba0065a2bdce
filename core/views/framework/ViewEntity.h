#pragma once

#include <initializer_list>
#include <type_traits>

#include "core/views/framework/GameBehaviour.h"
#include "engine/ecs/World.h"
#include "engine/scene/Object.h"

namespace Varko::Framework {

/// Base of scene components that own an entity of the entity-component world.
///
/// On creation (`Awake`) the entity is made in the default world when one exists; each enable
/// adds the `Enabled` tag and each disable removes it; on destruction the entity is destroyed.
/// Derived components that need more components on their entity override `OnCreateEntity` and
/// call `CreateEntity` first. Every entity operation does nothing (or answers false or null)
/// without a world, once the world has ended, or without an entity.
///
/// Attached scene objects are stored as weak handles (`Engine::Ref<T>`), so a destroyed object
/// reads as null through `GetEntityComponentObject`.
class ViewEntity : public GameBehaviour {
public:
    [[nodiscard]] Engine::Entity GetEntity() const { return entity; }
    /// The world of the entity while it lives, else null.
    [[nodiscard]] Engine::World* EntityManagerOrNull() const;

    void CreateEntity();
    void DestroyEntity();

    template <typename T>
    bool AddEntityComponent() {
        Engine::World* world = LiveWorldOrNull();
        return world != nullptr && world->AddComponent<T>(entity);
    }
    bool AddEntityComponent(Engine::ComponentType type);
    template <typename T>
    bool RemoveEntityComponent() {
        Engine::World* world = LiveWorldOrNull();
        return world != nullptr && world->RemoveComponent<T>(entity);
    }
    bool RemoveEntityComponent(Engine::ComponentType type);
    template <typename T>
    [[nodiscard]] bool HasEntityComponent() const {
        Engine::World* world = LiveWorldOrNull();
        return world != nullptr && world->HasComponent<T>(entity);
    }
    [[nodiscard]] bool HasEntityComponent(Engine::ComponentType type) const;
    void AddEntityComponents(std::initializer_list<Engine::ComponentType> types);
    void SetEntityArchetype(const Engine::EntityArchetype& archetype);

    /// Attaches a scene object (a camera, a canvas, a label, ...) to the entity as a component
    /// of type `Engine::Ref<T>`.
    template <typename T>
        requires std::is_base_of_v<Engine::Object, T>
    void AddEntityComponentObject(T* object) {
        Engine::World* world = LiveWorldOrNull();
        if (world != nullptr && object != nullptr) world->AddComponentObject(entity, Engine::Ref<T>(object));
    }
    /// Attaches several objects, in order.
    template <typename... Ts>
    void AddEntityComponentObjects(Ts*... objects) {
        (AddEntityComponentObject(objects), ...);
    }
    /// The attached object of type T, or null.
    template <typename T>
    [[nodiscard]] T* GetEntityComponentObject() const {
        Engine::World* world = LiveWorldOrNull();
        if (world == nullptr) return nullptr;
        Engine::Ref<T>* ref = world->GetComponentObjectOrNull<Engine::Ref<T>>(entity);
        return ref != nullptr ? ref->Get() : nullptr;
    }

protected:
    ViewEntity() = default;
    ViewEntity(const ViewEntity& other);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The creation step; by default just `CreateEntity`.
    virtual void OnCreateEntity() { CreateEntity(); }

    /// The world while it lives and the entity is set, else null.
    [[nodiscard]] Engine::World* LiveWorldOrNull() const;

private:
    Engine::World::Id entityManager = 0;
    Engine::Entity entity = Engine::Entity::Null();
};

}  // namespace Varko::Framework
