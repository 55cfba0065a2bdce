/*
 * Drives the entity world through its public calls. Fixture tests start with an empty World,
 * create a few entities, change them and check what lookups and queries report. Queries are held
 * by reference while the world changes beneath them, so their answers have to follow later
 * changes. Structural changes wanted during an iteration are recorded in an EntityCommandBuffer
 * and reach the world only at Playback. The last test works without the fixture, because it
 * watches a world end and then looks it up by id.
 */
#include "engine/ecs/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/ecs/EntityCommandBuffer.h"

namespace {

using Engine::All;
using Engine::DynamicBuffer;
using Engine::Entity;
using Engine::None;
using Engine::World;

struct Enabled {};
struct Invalid {};
struct PopUpRoot {};
// The base class marks this as system state, which has to outlast both DestroyEntity and
// SetArchetype, unlike the plain tags above.
struct RegisteredPopUp : Engine::SystemStateComponent {};
struct Position {
    float x = 0;
    float y = 0;
};
struct MailboxId {
    int channelId = 0;
    long long key = 0;
};
// Serves as a buffer element, so the system-state rule is checked for buffers as well as single
// components. The base class comes first in aggregate initialisation, hence the empty braces in
// SubscribedKey{{}, 7}.
struct SubscribedKey : Engine::SystemStateComponent {
    long long key = 0;
};
struct CameraHandle {
    std::string name;
};

// GoogleTest builds a new fixture object for each test, so indices, queries and entity counts
// never carry over from one test to the next.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Log::SetEcho(false); }
    World world;
};

// A freed index is handed out again with a different version, and the version is what tells a
// stale id from the current one. Lookups and removals on a stale id answer false, while adding to
// it throws.
TEST_F(WorldTest, ReusedSlotsNeverMatchOldIds) {
    const Entity first = world.CreateEntity();
    world.AddComponent<Enabled>(first);
    world.DestroyEntity(first);
    const Entity second = world.CreateEntity();

    EXPECT_EQ(second.index, first.index);
    EXPECT_NE(second.version, first.version);
    EXPECT_FALSE(world.Exists(first));
    EXPECT_TRUE(world.Exists(second));
    // The new entity must not inherit the tag that the slot's previous holder had.
    EXPECT_FALSE(world.HasComponent<Enabled>(second));
    EXPECT_FALSE(world.HasComponent<Enabled>(first));
    EXPECT_FALSE(world.RemoveComponent<Enabled>(first));
    EXPECT_THROW(world.AddComponent<Enabled>(first), std::invalid_argument);
    EXPECT_FALSE(world.Exists(Entity::Null()));
}

TEST_F(WorldTest, HoldsTagsDataBuffersAndObjects) {
    const Entity e = world.CreateEntity();
    EXPECT_TRUE(world.AddComponent<Invalid>(e));
    EXPECT_FALSE(world.AddComponent<Invalid>(e));  // tagging twice changes nothing
    world.AddComponentData(e, Position{1, 2});
    // The call yields a reference into the world's storage, so this write turns the stored {1, 2}
    // into {5, 2}.
    world.GetComponentData<Position>(e).x = 5;
    world.AddComponentObject(e, CameraHandle{"stage"});
    DynamicBuffer<MailboxId>& buffer = world.AddBuffer<MailboxId>(e);
    buffer.Add({2, 10});
    buffer.Add({3, 11});
    world.AddBuffer<MailboxId>(e).Add({1, 12});  // an existing buffer is kept

    EXPECT_TRUE(world.HasComponent<Invalid>(e));
    EXPECT_EQ(world.GetComponentData<Position>(e).x, 5);
    EXPECT_EQ(world.GetComponentData<Position>(e).y, 2);
    // ASSERT rather than EXPECT, because the next line dereferences the pointer.
    ASSERT_NE(world.GetComponentObjectOrNull<CameraHandle>(e), nullptr);
    EXPECT_EQ(world.GetComponentObjectOrNull<CameraHandle>(e)->name, "stage");
    // Two elements were added first and one through the second AddBuffer call. Had that call
    // replaced the buffer, the length would be 1.
    ASSERT_EQ(world.GetBuffer<MailboxId>(e).Length(), 3);
    EXPECT_EQ(world.GetBuffer<MailboxId>(e)[1].key, 11);

    EXPECT_TRUE(world.RemoveBuffer<MailboxId>(e));
    EXPECT_EQ(world.GetBufferOrNull<MailboxId>(e), nullptr);
    // With the buffer gone, the OrNull form reports null and the plain form throws. The void cast
    // marks the result as deliberately unused.
    EXPECT_THROW((void)world.GetBuffer<MailboxId>(e), std::out_of_range);
    EXPECT_TRUE(world.RemoveComponent<Invalid>(e));
    EXPECT_FALSE(world.HasComponent<Invalid>(e));
}

TEST_F(WorldTest, RunTimeTypesAndArchetypes) {
    const Entity e = world.CreateEntity(Engine::EntityArchetype::Of<Enabled, Position>());
    EXPECT_TRUE(world.HasComponent<Enabled>(e));
    EXPECT_TRUE(world.HasComponent(e, Engine::ComponentType::Of<Position>()));

    world.AddComponent<Invalid>(e);
    world.AddComponent<RegisteredPopUp>(e);
    // The ordinary components go from Enabled, Position and Invalid to PopUpRoot and Position: one
    // is added, one stays and two are dropped.
    world.SetArchetype(e, Engine::EntityArchetype::Of<PopUpRoot, Position>());
    EXPECT_TRUE(world.HasComponent<PopUpRoot>(e));
    EXPECT_TRUE(world.HasComponent<Position>(e));
    EXPECT_FALSE(world.HasComponent<Enabled>(e));
    EXPECT_FALSE(world.HasComponent<Invalid>(e));
    EXPECT_TRUE(world.HasComponent<RegisteredPopUp>(e));  // system state is not the archetype's to drop
}

TEST_F(WorldTest, SystemStateComponentsOutliveTheEntity) {
    // Both queries are made before any entity exists. The first matches a pop-up that is still
    // open; the second matches one that has lost PopUpRoot but kept its system state, which is how
    // cleanup code can find it.
    auto& registered = world.CreateEntityQuery(All<RegisteredPopUp, PopUpRoot>{});
    auto& closed = world.CreateEntityQuery(All<RegisteredPopUp>{}, None<PopUpRoot>{});
    const Entity popUp = world.CreateEntity();
    world.AddComponent<PopUpRoot>(popUp);
    world.AddComponentData(popUp, Position{3, 4});
    world.AddComponent<RegisteredPopUp>(popUp);
    // A second piece of system state, so that removing RegisteredPopUp alone is not yet enough to
    // free the entity.
    world.AddBuffer<SubscribedKey>(popUp).Add(SubscribedKey{{}, 7});
    // The counterpart without system state: DestroyEntity drops it at once.
    const Entity plain = world.CreateEntity();
    world.AddComponent<PopUpRoot>(plain);

    world.DestroyEntity(popUp);
    world.DestroyEntity(plain);

    // the cleanup side still sees it, with only its system-state components
    EXPECT_TRUE(world.Exists(popUp));
    EXPECT_TRUE(world.IsDestroyPending(popUp));
    EXPECT_FALSE(world.HasComponent<PopUpRoot>(popUp));
    EXPECT_FALSE(world.HasComponent<Position>(popUp));
    EXPECT_EQ(world.GetBuffer<SubscribedKey>(popUp)[0].key, 7);
    EXPECT_TRUE(registered.IsEmpty());
    EXPECT_EQ(closed.ToEntityArray(), std::vector<Entity>{popUp});
    EXPECT_FALSE(world.Exists(plain));
    world.DestroyEntity(popUp);  // destroying it again changes nothing
    EXPECT_TRUE(world.Exists(popUp));

    // removing the last system-state component lets the world drop it
    world.RemoveComponent<RegisteredPopUp>(popUp);
    EXPECT_TRUE(world.Exists(popUp));
    world.RemoveBuffer<SubscribedKey>(popUp);
    EXPECT_FALSE(world.Exists(popUp));
    EXPECT_TRUE(closed.IsEmpty());

    // a live entity that loses its system-state component stays alive
    const Entity live = world.CreateEntity();
    world.AddComponent<RegisteredPopUp>(live);
    world.RemoveComponent<RegisteredPopUp>(live);
    EXPECT_TRUE(world.Exists(live));
    // Only the live entity is left; the other two have been dropped and no longer count.
    EXPECT_EQ(world.EntityCount(), 1u);
}

TEST_F(WorldTest, QueriesFilterWithAllAndNone) {
    auto& enabledInvalid = world.CreateEntityQuery(All<Enabled, Invalid, Position>{}, None<PopUpRoot>{});
    std::vector<Entity> expected;
    for (int i = 0; i < 13; ++i) {
        const Entity e = world.CreateEntity();
        world.AddComponentData(e, Position{static_cast<float>(i), 0});
        if (i % 2 == 0) world.AddComponent<Enabled>(e);
        if (i % 3 == 0) world.AddComponent<Invalid>(e);
        if (i == 6) world.AddComponent<PopUpRoot>(e);
        // Of 0 to 12, the multiples of both 2 and 3 are 0, 6 and 12. Entity 6 carries the excluded
        // PopUpRoot, so 0 and 12 remain.
        if (i % 2 == 0 && i % 3 == 0 && i != 6) expected.push_back(e);
    }

    EXPECT_EQ(enabledInvalid.CalculateEntityCount(), 2);
    EXPECT_EQ(enabledInvalid.ToEntityArray(), expected);
    enabledInvalid.ForEach<Position>([](Entity, Position& p) { p.y = p.x * 10; });
    // expected[1] is entity 12, whose x of 12 gives 120. Entity 6 was not visited, so its y is
    // still 0.
    EXPECT_EQ(world.GetComponentData<Position>(expected[1]).y, 120);
    EXPECT_EQ(world.GetComponentData<Position>(world.CreateEntityQuery(All<PopUpRoot>{}).ToEntityArray()[0]).y, 0);

    // Asking for the same filter again returns the same query object, so the addresses are
    // compared.
    EXPECT_EQ(&world.CreateEntityQuery(All<Enabled, Invalid, Position>{}, None<PopUpRoot>{}), &enabledInvalid);
    world.RemoveComponent<Invalid>(enabledInvalid);  // bulk form over the query
    EXPECT_TRUE(enabledInvalid.IsEmpty());
    // MailboxId is not among the types the query requires, so asking for it throws even though no
    // entity matches any more.
    EXPECT_THROW(enabledInvalid.ForEach<MailboxId>([](Entity, MailboxId&) {}), std::logic_error);
}

// The systems ask every frame whether their queries are empty; the answer is kept between
// changes, so each kind of change must still show at once.
TEST_F(WorldTest, AQueryIsEmptyExactlyWhileNoEntityMatchesThroughEveryKindOfChange) {
    // Entity b gets only Enabled here and starts to match in the last step, when it receives its
    // Position.
    auto& query = world.CreateEntityQuery(All<Enabled, Position>{}, None<PopUpRoot>{});
    const Entity a = world.CreateEntity();
    const Entity b = world.CreateEntity();
    world.AddComponent<Enabled>(b);
    struct Step {
        const char* change;
        std::function<void()> apply;
    };
    // The steps build on each other, so their order matters. Entity a starts matching when Enabled
    // is added, stops at PopUpRoot, matches again without it, and so on until it is destroyed.
    const Step steps[] = {
        {"nothing yet", [] {}},
        {"the last required type added", [&] { world.AddComponentData(a, Position{}); }},
        {"a value written", [&] { world.GetComponentData<Position>(a).x = 1; }},
        {"another required type added", [&] { world.AddComponent<Enabled>(a); }},
        {"an excluded type added", [&] { world.AddComponent<PopUpRoot>(a); }},
        {"the excluded type removed", [&] { world.RemoveComponent<PopUpRoot>(a); }},
        {"a required type removed", [&] { world.RemoveComponent<Enabled>(a); }},
        {"added again", [&] { world.AddComponent<Enabled>(a); }},
        {"the entity destroyed", [&] { world.DestroyEntity(a); }},
        {"another entity matching", [&] { world.AddComponentData(b, Position{}); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        // The count is the reference for the emptiness answer. The first question follows the
        // change directly; the second one checks the answer once it has been kept.
        EXPECT_EQ(query.IsEmpty(), query.CalculateEntityCount() == 0);
        EXPECT_EQ(query.IsEmpty(), query.CalculateEntityCount() == 0) << "asked again";
    }
    // Entity b matches after the last step, so a query that always claimed to be empty would fail
    // here.
    EXPECT_FALSE(query.IsEmpty());
}

TEST_F(WorldTest, StructuralChangesWaitForTheCommandBuffer) {
    auto& invalid = world.CreateEntityQuery(All<Invalid, Position>{});
    std::vector<Entity> entities;
    for (int i = 0; i < 4; ++i) {
        entities.push_back(world.CreateEntity());
        world.AddComponent<Invalid>(entities.back());
        world.AddComponentData(entities.back(), Position{static_cast<float>(i), 0});
    }

    Engine::EntityCommandBuffer commands;
    // While ForEach runs, the world refuses to create, destroy or strip entities by throwing, so
    // the same changes are recorded as commands instead.
    invalid.ForEach<Position>([&](Entity e, Position& p) {
        EXPECT_THROW(world.RemoveComponent<Invalid>(e), std::logic_error);
        EXPECT_THROW((void)world.CreateEntity(), std::logic_error);
        EXPECT_THROW(world.DestroyEntity(e), std::logic_error);
        p.y = 1;  // values may change while iterating
        commands.RemoveComponent<Invalid>(e);
        commands.AddComponent<Enabled>(e);
        if (p.x == 3) commands.DestroyEntity(e);
    });
    // This handle is given out before the world has created anything. Later commands in the same
    // buffer can refer to it; after playback the test finds the real entity through a query.
    const Entity made = commands.CreateEntity();
    commands.AddComponentData(made, Position{9, 9});
    commands.SetBuffer<MailboxId>(made, {{2, 5}, {3, 6}});
    commands.AddComponent<Enabled>(entities[3]);  // destroyed by an earlier command: skipped

    EXPECT_EQ(invalid.CalculateEntityCount(), 4);  // nothing applied yet
    commands.Playback(world);

    EXPECT_TRUE(commands.IsEmpty());
    EXPECT_TRUE(invalid.IsEmpty());
    EXPECT_TRUE(world.HasComponent<Enabled>(entities[0]));
    EXPECT_FALSE(world.Exists(entities[3]));
    const auto madeEntities = world.CreateEntityQuery(All<DynamicBuffer<MailboxId>>{}).ToEntityArray();
    ASSERT_EQ(madeEntities.size(), 1u);
    EXPECT_EQ(world.GetComponentData<Position>(madeEntities[0]).x, 9);
    EXPECT_EQ(world.GetBuffer<MailboxId>(madeEntities[0])[1].key, 6);
    // Four entities were created, one was destroyed and one was made by the buffer: 4 - 1 + 1 = 4.
    EXPECT_EQ(world.EntityCount(), 4u);
}

TEST(WorldIdentity, EndedWorldsAreNotFound) {
    World::Id id = 0;
    {
        World world;
        // The id is copied out of the block so that it can still be looked up once the world has
        // ended.
        id = world.GetId();
        World::SetDefault(&world);
        EXPECT_EQ(World::FindOrNull(id), &world);
        EXPECT_EQ(World::DefaultOrNull(), &world);
    }
    // The world's destruction must clear both the id lookup and the default, or they would hand
    // out a dangling pointer.
    EXPECT_EQ(World::FindOrNull(id), nullptr);
    EXPECT_EQ(World::DefaultOrNull(), nullptr);
}

}  // namespace
