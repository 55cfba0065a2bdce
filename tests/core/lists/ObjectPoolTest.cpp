/*
 * Checks how pools hand out, take back and destroy copies of a template widget. Create gives a
 * kept copy if there is one and otherwise makes a new one, Release deactivates a copy and stacks
 * it, and Dispose destroys the copies that are kept at that moment. The same cycle is run on a
 * pool for one template, on a pool that picks among several templates, and on one that looks its
 * pools up by template. Tests that destroy objects call Step before they look at the outcome, and
 * watch the objects through Engine::Ref or the pool's own answers.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/lists/ObjectPool.h"
#include "core/lists/ObjectsPool.h"
#include "core/lists/TemplatesPool.h"
#include "engine/Random.h"
#include "engine/scene/SceneManager.h"
#include "tests/core/lists/ListTestWidgets.h"
#include "tests/support/EngineTestFixture.h"

using Engine::GameObject;
using ListTest::Row;
using Varko::Framework::ObjectPool;
using Varko::Framework::ObjectsPool;
using Varko::Framework::TemplatesPool;

namespace {

constexpr const char* kCreateFailed = "[ObjectPool] [CreateElement] can not create element";

// The template is not a child of the parent, so the parent's child count is exactly the number of
// copies placed there.
class PoolTest : public VarkoTest::EngineTest {
protected:
    PoolTest() {
        parent = GameObject::Create("Parent");
        templateObject = GameObject::Create("Row");
        ListTest::AddRect(*templateObject, {200, 40});
        row = templateObject->AddComponent<Row>();
    }

    // Counts only errors whose whole text equals the given one, so an error with other wording
    // leaves the count unchanged.
    [[nodiscard]] std::size_t ErrorsWith(const std::string& text) const {
        std::size_t n = 0;
        for (const auto& entry : log.OfType(Engine::LogType::Error)) n += entry.message == text ? 1 : 0;
        return n;
    }

    GameObject* parent = nullptr;
    GameObject* templateObject = nullptr;
    Row* row = nullptr;
};

TEST_F(PoolTest, PrefillsInactiveCopiesUnderTheParent) {
    ObjectPool<Row> pool(*row, parent, 3);

    EXPECT_EQ(pool.PooledCount(), 3U);
    ASSERT_EQ(parent->ChildCount(), 3U);
    for (const auto* child : parent->Children()) {
        EXPECT_FALSE(child->ActiveSelf());
        EXPECT_NE(child->GetComponent<Row>(), nullptr);
    }
}

TEST_F(PoolTest, ReleasedCopyComesBackResetOnNextCreate) {
    ObjectPool<Row> pool(*row, parent, 0);
    Row* first = pool.Create();
    ASSERT_NE(first, nullptr);
    auto& transform = first->GetGameObject().GetTransform();
    // Spoils position, scale, rotation and size, including zeros in one axis, so that a reset
    // which skips one of them shows up below.
    transform.localPosition = {5, 6, 7};
    transform.localScale = {2, 0, 3};
    transform.localRotation = {0, 0, 0.7071F, 0.7071F};
    Engine::RectTransform::Of(first->GetGameObject())->SetSizeDelta({10, 0});

    pool.Release(*first);
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    Row* again = pool.Create();

    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->GetGameObject().ActiveSelf());
    EXPECT_EQ(transform.localPosition, Engine::Vector3::Zero());
    EXPECT_EQ(transform.localScale, Engine::Vector3::One());
    EXPECT_EQ(transform.localRotation, Engine::Quaternion::Identity());
    // The size goes back to the template's 200 x 40, not to zero, so the pool has to take it from
    // the template.
    EXPECT_EQ(Engine::RectTransform::Of(again->GetGameObject())->SizeDelta(), (Engine::Vector2{200, 40}));
}

TEST_F(PoolTest, ReusesLastReleasedFirstAndNeverRefuses) {
    ObjectPool<Row> pool(*row, parent, 1);
    Row* a = pool.Create();
    Row* b = pool.Create();  // empty stack: a new copy
    Row* c = pool.Create();
    EXPECT_EQ(std::set<Row*>({a, b, c}).size(), 3U);
    EXPECT_EQ(parent->ChildCount(), 3U);

    // Releases a, then c, while b stays out. The kept copies form a stack, so c comes back before
    // a, and the child count stays at 3 because neither call needs a new copy.
    pool.Release(*a);
    pool.Release(*c);
    EXPECT_EQ(pool.Create(), c);
    EXPECT_EQ(pool.Create(), a);
    EXPECT_EQ(parent->ChildCount(), 3U);
}

TEST_F(PoolTest, LogsAndGivesNullWhenNoCopyCanBeMade) {
    auto* uncopyable = GameObject::Create("Plain")->AddComponent<ListTest::Uncopyable>();
    ObjectPool<ListTest::Uncopyable> pool(*uncopyable, parent, 2);  // pre-filling skips the failures
    EXPECT_EQ(pool.PooledCount(), 0U);

    EXPECT_EQ(pool.Create(), nullptr);
    // Two failures come from pre-filling and one from the explicit Create, which makes three equal
    // messages.
    EXPECT_EQ(ErrorsWith(kCreateFailed), 3U);
}

TEST_F(PoolTest, GivesNullOnceTheTemplateIsGone) {
    ObjectPool<Row> pool(*row, parent, 0);
    // The pool was pre-filled with nothing, so Create has no kept copy to fall back on and must
    // copy the destroyed template.
    Engine::Object::Destroy(templateObject);
    Step();

    EXPECT_EQ(pool.Create(), nullptr);
    EXPECT_EQ(ErrorsWith(kCreateFailed), 1U);
}

TEST_F(PoolTest, SkipsKeptCopiesThatWereDestroyedElsewhere) {
    ObjectPool<Row> pool(*row, parent, 2);
    Row* survivor = parent->Child(0)->GetComponent<Row>();
    Engine::Object::Destroy(parent->Child(1));  // the copy on top of the stack
    Step();

    // Create passes over the destroyed top entry and gives the copy below it. The stack is then
    // empty, so the next call makes a new copy instead of failing.
    EXPECT_EQ(pool.Create(), survivor);
    Row* fresh = pool.Create();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, survivor);
}

TEST_F(PoolTest, DisposeDestroysOnlyKeptCopies) {
    ObjectPool<Row> pool(*row, parent, 2);
    Engine::Ref<Row> handedOut = pool.Create();
    // Finds the child that was not handed out by comparison, so the test does not rest on which of
    // the two copies Create picks.
    Engine::Ref<GameObject> kept = parent->Child(0)->GetComponent<Row>() == handedOut.Get() ? parent->Child(1)
                                                                                            : parent->Child(0);
    pool.Dispose();
    Step();

    EXPECT_EQ(pool.PooledCount(), 0U);
    EXPECT_TRUE(kept.Expired());
    EXPECT_NE(handedOut.Get(), nullptr);
}

TEST_F(PoolTest, ObjectsPoolWithoutTemplatesGivesNullSilently) {
    ObjectsPool<Row> pool(parent, 1);
    EXPECT_EQ(pool.Create(), nullptr);
    // The log must hold no entry of any type: having no template is a normal state here, unlike a
    // failed copy in ObjectPool.
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(PoolTest, ObjectsPoolReturnsCopiesToTheirOwnPool) {
    auto* otherObject = GameObject::Create("Other");
    auto* other = otherObject->AddComponent<Row>();
    other->model = 99;  // copies carry the template's value, so they tell which template they came from
    row->model = 1;
    ObjectsPool<Row> pool(parent, 0);
    ObjectPool<Row>& rows = pool.AddTemplate(*row);
    ObjectPool<Row>& others = pool.AddTemplate(*other);

    // A fixed seed makes the picks repeatable. No copy is released inside the loop, so the 40
    // calls yield 40 different objects, and both templates must turn up among them.
    Engine::Random::InitState(7);
    std::set<int> seen;
    std::vector<Row*> copies;
    for (int i = 0; i < 40; ++i) {
        Row* copy = pool.Create();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetGameObject().Parent(), parent);
        seen.insert(copy->model);
        copies.push_back(copy);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 99}));

    for (Row* copy : copies) {
        EXPECT_EQ(pool.GetPool(*copy), copy->model == 1 ? &rows : &others);
        pool.Release(*copy);
    }
    // Both pools started empty, so together they must hold exactly the 40 copies that were
    // released.
    EXPECT_EQ(rows.PooledCount() + others.PooledCount(), copies.size());
}

TEST_F(PoolTest, ObjectsPoolWithOneTemplateAlwaysUsesIt) {
    ObjectsPool<Row> pool(parent, 0);
    ObjectPool<Row>& only = pool.AddTemplate(*row);
    // The copies are never released, so each pass gets a new one and checks that it is tied to the
    // only pool.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(pool.GetPool(*pool.Create()), &only);
}

TEST_F(PoolTest, ForeignElementsAreDestroyedOnRelease) {
    auto* foreignObject = GameObject::Create("Foreign");
    Engine::Ref<GameObject> foreign = foreignObject;
    ObjectsPool<Row> objects(parent, 0);
    objects.AddTemplate(*row);
    // This row was not made by the pool, so there is no stack to put it on. Its whole game object
    // goes, not just the component.
    objects.Release(*foreignObject->AddComponent<Row>());

    auto* secondObject = GameObject::Create("Second");
    Engine::Ref<GameObject> second = secondObject;
    TemplatesPool<Row> templates(0);
    // Here no template has been used yet, so the release is handled without a single inner pool.
    templates.Release(*secondObject->AddComponent<Row>());
    Step();

    EXPECT_TRUE(foreign.Expired());
    EXPECT_TRUE(second.Expired());
}

TEST_F(PoolTest, TemplatesPoolKeepsOnePoolPerTemplateAtTheRoot) {
    auto* other = GameObject::Create("Other")->AddComponent<Row>();
    TemplatesPool<Row> pool(1);

    Row* a = pool.Create(*row);
    Row* b = pool.Create(*other);
    // The first pool was pre-filled with one copy, which a already took, so this one is made on
    // demand and must still belong to the same pool.
    Row* a2 = pool.Create(*row);
    ASSERT_TRUE(a && b && a2);
    EXPECT_EQ(pool.PoolCount(), 2U);
    EXPECT_EQ(a->GetGameObject().Parent(), nullptr);
    EXPECT_NE(pool.GetPool(*a), pool.GetPool(*b));
    EXPECT_EQ(pool.GetPool(*a), pool.GetPool(*a2));

    pool.Release(*a);
    EXPECT_EQ(pool.Create(*row), a);
    // The other template's pre-filled copy is still out as b, so this is a new copy, and it too
    // has to sit at the root.
    EXPECT_EQ(pool.Create(*other)->GetGameObject().Parent(), nullptr);

    // Releasing b first makes it a kept copy, which is what Dispose destroys. The Ref lets the
    // test ask about it after it is gone.
    Engine::Ref<Row> kept = b;
    pool.Release(*b);
    pool.Dispose();
    Step();
    EXPECT_TRUE(kept.Expired());
    EXPECT_EQ(pool.PoolCount(), 0U);
}

}  // namespace
