#include <gtest/gtest.h>

#include "core/collections/SceneExtensions.h"
#include "engine/scene/Component.h"

namespace Varko::Core {
namespace {

class Marker : public Engine::Component {};
class DerivedMarker final : public Marker {};
class Other final : public Engine::Component {};

class CountingSystem final : public Engine::SystemBase {
public:
    CountingSystem() : Engine::SystemBase(Engine::SystemGroup::Presentation) { SetAlwaysUpdate(true); }
    void OnUpdate(const Engine::WorldTime&) override { ++updates; }
    int updates = 0;
};

TEST(SceneExtensions, HasComponentByTypeParameterAndByType) {
    Engine::GameObject* object = Engine::GameObject::Create("Holder");
    object->AddComponent<DerivedMarker>();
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

}  // namespace
}  // namespace Varko::Core
