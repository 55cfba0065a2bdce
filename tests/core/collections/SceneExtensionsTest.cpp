/*
 * Exercises the scene helper templates against live engine objects: component lookup on a
 * GameObject, system creation inside a World, and the step from an entity back to its GameObject.
 * Each test builds its own objects or world, so no state carries over between them. Objects made
 * with GameObject::Create are destroyed by the test that made them.
 */
#include <gtest/gtest.h>

#include "core/collections/SceneExtensions.h"
#include "engine/scene/Component.h"

namespace Varko::Core {
namespace {

class Marker : public Engine::Component {};
class DerivedMarker final : public Marker {};
class Other final : public Engine::Component {};

// The group is fixed in the constructor, so AddSystemToGroup needs no group argument and the test
// can look for the system under Presentation.
class CountingSystem final : public Engine::SystemBase {
public:
    CountingSystem() : Engine::SystemBase(Engine::SystemGroup::Presentation) { SetAlwaysUpdate(true); }
    void OnUpdate(const Engine::WorldTime&) override { ++updates; }
    int updates = 0;
};

TEST(SceneExtensions, HasComponentByTypeParameterAndByType) {
    Engine::GameObject* object = Engine::GameObject::Create("Holder");
    object->AddComponent<DerivedMarker>();
    // The object holds only a DerivedMarker, so a true answer for Marker shows that the lookup
    // also matches base classes.
    EXPECT_TRUE(Extensions::HasComponent<Marker>(*object));
    EXPECT_TRUE(Extensions::HasComponent<DerivedMarker>(*object));
    EXPECT_FALSE(Extensions::HasComponent<Other>(*object));
    EXPECT_TRUE(Extensions::HasComponent(*object, typeid(DerivedMarker)));
    EXPECT_FALSE(Extensions::HasComponent(*object, typeid(Other)));
    Engine::Object::Destroy(object);
}

TEST(SceneExtensions, AddSystemToGroupFilesTheSystemUnderItsGroup) {
    Engine::World world;
    CountingSystem& system = Extensions::AddSystemToGroup<CountingSystem>(world);
    ASSERT_EQ(world.SystemsInOrder(Engine::SystemGroup::Presentation).size(), 1u);
    EXPECT_EQ(world.SystemsInOrder(Engine::SystemGroup::Simulation).size(), 0u);
    world.Update(Engine::SystemGroup::Presentation, Engine::WorldTime{});
    EXPECT_EQ(system.updates, 1);
}

TEST(SceneExtensions, GetTransformComponentObjectPrefersThePlainTransformOverTheRectangle) {
    Engine::World world;
    Engine::GameObject* node = Engine::GameObject::Create("Node");
    Engine::GameObject* panel = Engine::GameObject::Create("Panel");
    // The rectangle belongs to panel, not node, so on an entity holding both the result tells
    // which component was used.
    auto* rect = panel->AddComponent<Engine::RectTransform>();

    const Engine::Entity both = world.CreateEntity();
    world.AddComponentObject(both, Engine::Ref<Engine::GameObject>(node));
    world.AddComponentObject(both, Engine::Ref<Engine::RectTransform>(rect));
    EXPECT_EQ(Extensions::GetTransformComponentObject(world, both), node);

    const Engine::Entity rectOnly = world.CreateEntity();
    world.AddComponentObject(rectOnly, Engine::Ref<Engine::RectTransform>(rect));
    EXPECT_EQ(Extensions::GetTransformComponentObject(world, rectOnly), panel);

    EXPECT_EQ(Extensions::GetTransformComponentObject(world, world.CreateEntity()), nullptr);

    // The entity still carries panel's live rectangle, yet the result must be null: a destroyed
    // node does not fall back to it.
    Engine::Object::DestroyImmediate(node);
    EXPECT_EQ(Extensions::GetTransformComponentObject(world, both), nullptr) << "a node that is gone";
    Engine::Object::Destroy(panel);
}

}  // namespace
}  // namespace Varko::Core
