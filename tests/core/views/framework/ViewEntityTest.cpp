/*
 * Checks that a view component keeps an entity in the default world for as long as it lives, with
 * the Enabled tag following its own enabled state. The remaining tests cover the edges: no world
 * at all, a world that ends before the view, and a copied view. Without a world the calls answer
 * with a null entity, false or a null pointer.
 */
#include <gtest/gtest.h>

#include "core/views/framework/Tags.h"
#include "core/views/framework/ViewEntity.h"
#include "engine/scene/GameObject.h"
#include "tests/core/views/ViewTestFixture.h"

namespace {

using Varko::Framework::Enabled;

class PlainView final : public Varko::Framework::ViewEntity {
public:
    ENGINE_CLONEABLE(PlainView)
};

struct Marker {};

class ViewEntityTest : public VarkoTest::ViewTest {};

TEST_F(ViewEntityTest, EntityFollowsTheComponentsLifeCycle) {
    auto* object = Engine::GameObject::Create("View");
    auto* view = object->AddComponent<PlainView>();
    const Engine::Entity e = view->GetEntity();
    ASSERT_TRUE(world->Exists(e));
    EXPECT_TRUE(world->HasComponent<Enabled>(e));

    view->SetEnabled(false);
    EXPECT_FALSE(world->HasComponent<Enabled>(e));
    view->SetEnabled(true);
    EXPECT_TRUE(view->HasEntityComponent<Enabled>());

    EXPECT_TRUE(view->AddEntityComponent<Marker>());
    view->AddEntityComponentObject(object);
    EXPECT_EQ(view->GetEntityComponentObject<Engine::GameObject>(), object);

    Engine::Object::Destroy(object);
    // Destruction is carried out during the Step, so the entity is checked after it.
    Step();
    EXPECT_FALSE(world->Exists(e));
}

TEST_F(ViewEntityTest, DoesNothingWithoutAWorld) {
    // This must come before the component is added, because a view has its entity as soon as
    // AddComponent returns.
    Engine::World::SetDefault(nullptr);
    auto* view = Engine::GameObject::Create("View")->AddComponent<PlainView>();
    EXPECT_TRUE(view->GetEntity().IsNull());
    EXPECT_FALSE(view->AddEntityComponent<Marker>());
    EXPECT_FALSE(view->HasEntityComponent<Enabled>());
    EXPECT_EQ(view->GetEntityComponentObject<Engine::GameObject>(), nullptr);
}

TEST_F(ViewEntityTest, OperationsAreSafeOnceTheWorldEnded) {
    auto* view = Engine::GameObject::Create("View")->AddComponent<PlainView>();
    // The view still holds an entity of the ended world. Disabling and destroying it must cope
    // with that, and the Step lets the destruction finish.
    world.reset();
    EXPECT_EQ(view->EntityManagerOrNull(), nullptr);
    EXPECT_FALSE(view->AddEntityComponent<Marker>());
    view->SetEnabled(false);
    Engine::Object::Destroy(&view->GetGameObject());
    Step();
}

TEST_F(ViewEntityTest, ACopyOwnsItsOwnEntity) {
    auto* view = Engine::GameObject::Create("View")->AddComponent<PlainView>();
    auto* copy = Engine::Object::Instantiate(*view);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(world->Exists(copy->GetEntity()));
    // Sharing the handle would let the destruction of one view take away the other's entity.
    EXPECT_NE(copy->GetEntity(), view->GetEntity());
}

}  // namespace
