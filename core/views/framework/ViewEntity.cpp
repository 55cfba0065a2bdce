/*
 * Ties one entity to the life of a scene component, with the life-cycle hooks creating, tagging
 * and destroying it. The world is remembered by id, not by pointer, and the operations on an
 * existing entity look it up again through `LiveWorldOrNull`, so they turn into no-ops once the
 * world or the entity is gone.
 */
#include "core/views/framework/ViewEntity.h"

#include "core/views/framework/Tags.h"

namespace Varko::Framework {

// A copy owns no entity: it makes its own when it is created.
ViewEntity::ViewEntity(const ViewEntity& other) : GameBehaviour(other) {}

Engine::World* ViewEntity::LiveWorldOrNull() const {
    if (entityManager == 0 || entity.IsNull()) return nullptr;
    Engine::World* world = Engine::World::FindOrNull(entityManager);
    return world != nullptr && world->Exists(entity) ? world : nullptr;
}

Engine::World* ViewEntity::EntityManagerOrNull() const { return LiveWorldOrNull(); }

void ViewEntity::CreateEntity() {
    // A set handle blocks creation even if its entity has died; `DestroyEntity` must reset it
    // first.
    if (!entity.IsNull()) return;
    Engine::World* world = Engine::World::DefaultOrNull();
    if (world == nullptr) return;
    entityManager = world->GetId();
    entity = world->CreateEntity();
}

void ViewEntity::DestroyEntity() {
    if (Engine::World* world = LiveWorldOrNull()) world->DestroyEntity(entity);
    // Reset even when the world is already gone, so that a later `CreateEntity` can start afresh.
    entityManager = 0;
    entity = Engine::Entity::Null();
}

bool ViewEntity::AddEntityComponent(Engine::ComponentType type) {
    Engine::World* world = LiveWorldOrNull();
    return world != nullptr && world->AddComponent(entity, type);
}

bool ViewEntity::RemoveEntityComponent(Engine::ComponentType type) {
    Engine::World* world = LiveWorldOrNull();
    return world != nullptr && world->RemoveComponent(entity, type);
}

bool ViewEntity::HasEntityComponent(Engine::ComponentType type) const {
    Engine::World* world = LiveWorldOrNull();
    return world != nullptr && world->HasComponent(entity, type);
}

void ViewEntity::AddEntityComponents(std::initializer_list<Engine::ComponentType> types) {
    // Results are dropped: a type that could not be added does not stop the ones after it.
    for (const Engine::ComponentType type : types) AddEntityComponent(type);
}

void ViewEntity::SetEntityArchetype(const Engine::EntityArchetype& archetype) {
    if (Engine::World* world = LiveWorldOrNull()) world->SetArchetype(entity, archetype);
}

void ViewEntity::Awake() { OnCreateEntity(); }

void ViewEntity::OnEnable() { AddEntityComponent<Framework::Enabled>(); }

void ViewEntity::OnDisable() { RemoveEntityComponent<Framework::Enabled>(); }

void ViewEntity::OnDestroy() { DestroyEntity(); }

}  // namespace Varko::Framework
