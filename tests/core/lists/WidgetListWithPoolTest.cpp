/*
 * Runs a pooled widget list against a scene container and checks which row copies are live, where
 * they stand among the children, and when they are released, reset, reused or destroyed. The
 * fixture builds the container and a template row, and each test builds its own list on top of
 * them. Results are read from two sides, the list's own order and the container's active children,
 * and the two have to agree. Refused values are recognised by the error messages in the captured
 * log.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/lists/WidgetListWithPool.h"
#include "tests/core/lists/ListTestWidgets.h"
#include "tests/support/EngineTestFixture.h"

using Engine::GameObject;
using ListTest::Row;
using Varko::Framework::WidgetListWithPool;

namespace {

// Compared as a whole string in SetFailures, so the text has to match the logged message exactly
// or the count stays at 0.
constexpr const char* kSetFailed = "[WidgetListWithPool] [Create] set element failed";

// The framework constructs this anew for every test, so sibling positions and the log checks do
// not depend on which tests ran before. The header is a sibling that never belongs to the list; it
// shows that rows are placed relative to each other and not by their index in the list.
class WidgetListTest : public VarkoTest::EngineTest {
protected:
    WidgetListTest() {
        container = GameObject::Create("Container");
        header = GameObject::Create("Header", container);  // a fixed child before the rows
        templateObject = GameObject::Create("Row", container);
        ListTest::AddRect(*templateObject, {200, 40});
        row = templateObject->AddComponent<Row>();
    }

    /// Models of the list's widgets in list order.
    static std::vector<int> Models(const WidgetListWithPool<Row, int>& list) {
        std::vector<int> result;
        list.ForEach([&](Row& widget) { result.push_back(widget.model); });
        return result;
    }
    /// Child positions of the list's widgets in list order.
    static std::vector<int> Positions(const WidgetListWithPool<Row, int>& list) {
        std::vector<int> result;
        // A sibling index counts all children of the container, including the header, the template
        // and idle copies, so the numbers can have gaps and need not equal list positions.
        for (int p : list.Select([](Row* widget) { return widget->GetGameObject().SiblingIndex(); })) result.push_back(p);
        return result;
    }
    [[nodiscard]] std::size_t SetFailures() const {
        std::size_t n = 0;
        for (const auto& entry : log.OfType(Engine::LogType::Error)) n += entry.message == kSetFailed ? 1 : 0;
        return n;
    }

    // Plain pointers into the scene; the fixture itself never deletes them.
    GameObject* container = nullptr;
    GameObject* header = nullptr;
    GameObject* templateObject = nullptr;
    Row* row = nullptr;
};

TEST_F(WidgetListTest, TemplateRowStaysInactive) {
    WidgetListWithPool<Row, int> list(*row, container, 2);
    // Three models against a pool size of 2, so the list also has to work once the copies made in
    // advance run out.
    list.Set(std::vector<int>{1, 2, 3});
    EXPECT_FALSE(templateObject->ActiveSelf());
    EXPECT_EQ(ListTest::ActiveModels(*container), (std::vector<int>{1, 2, 3}));
}

TEST_F(WidgetListTest, PushPlacesWidgetsRightAfterTheLast) {
    WidgetListWithPool<Row, int> list(*row, container, 3);  // pooled copies sit after the template
    Row* first = list.Push(10);
    ASSERT_NE(first, nullptr);
    // Position 0 is ahead of the header and the template, which both move back by one.
    EXPECT_EQ(first->GetGameObject().SiblingIndex(), 0);  // empty list: position 0

    // Each further row goes to the last row's index plus one, so 11, 12 and 13 take 1, 2 and 3
    // although idle copies are also in the container.
    list.Push(std::vector<int>{11, 12});
    list.Push(13);

    EXPECT_EQ(Models(list), (std::vector<int>{10, 11, 12, 13}));
    EXPECT_EQ(Positions(list), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(ListTest::ActiveModels(*container), (std::vector<int>{10, 11, 12, 13}));
}

TEST_F(WidgetListTest, UnshiftPlacesWidgetsRightBeforeTheFirst) {
    WidgetListWithPool<Row, int> list(*row, container, 1);
    list.Unshift(5);
    EXPECT_EQ(Positions(list), (std::vector<int>{0}));  // empty list: the first new widget goes to 0

    // Keep the header in front of the rows from now on.
    header->SetSiblingIndex(0);
    list.Push(6);
    // An array is inserted as a block in its own order: 5 stands at 1, so 3 and 4 take 1 and 2 and
    // push 5 to 3. The following single 2 then takes 1 and shifts them all once more.
    list.Unshift(std::vector<int>{3, 4});
    list.Unshift(2);

    EXPECT_EQ(Models(list), (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(Positions(list), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(header->SiblingIndex(), 0);
    EXPECT_EQ(ListTest::ActiveModels(*container), (std::vector<int>{2, 3, 4, 5, 6}));
}

TEST_F(WidgetListTest, ChildOrderFollowsListOrderWhenPooledCopiesSitInBetween) {
    WidgetListWithPool<Row, int> list(*row, container, 0);
    list.Set(std::vector<int>{1, 2, 3, 4});
    list.Splice(0, 2);  // two released copies stay where they were, before the live rows
    list.Unshift(std::vector<int>{-5, 0});  // -5 is refused
    list.Push(std::vector<int>{5, 6});

    EXPECT_EQ(Models(list), (std::vector<int>{0, 3, 4, 5, 6}));
    EXPECT_EQ(ListTest::ActiveModels(*container), (std::vector<int>{0, 3, 4, 5, 6}));
    // Only the order is checked, because the released copies still occupy indices and may leave
    // gaps between the live rows.
    const auto positions = Positions(list);
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
}

TEST_F(WidgetListTest, RefusedValueIsLoggedAndItsWidgetGoesBackToThePool) {
    WidgetListWithPool<Row, int> list(*row, container, 0);
    // The returned list holds just the accepted widgets, so three values give two entries here.
    const auto made = list.Push(std::vector<int>{1, 2, -1});

    ASSERT_EQ(made.size(), 2U);
    EXPECT_EQ(made[0]->model, 1);
    EXPECT_EQ(made[1]->model, 2);
    EXPECT_EQ(SetFailures(), 1U);
    ASSERT_EQ(list.Pool().PooledCount(), 1U);
    // The single refused push borrows the one pooled copy and returns it, which is why the count
    // is still 1 afterwards.
    EXPECT_EQ(list.Push(-3), nullptr);  // refused again, back again
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Pool().PooledCount(), 1U);

    Row* reused = list.Push(7);  // the refused copy comes back, reset and active
    EXPECT_EQ(list.Pool().PooledCount(), 0U);
    // One reset for each refusal, -1 and then -3; taking the copy out of the pool adds none.
    EXPECT_EQ(reused->resets, 2);
    EXPECT_TRUE(reused->GetGameObject().ActiveSelf());
    EXPECT_EQ(ListTest::ActiveModels(*container), (std::vector<int>{1, 2, 7}));
}

TEST_F(WidgetListTest, UpdateRebindsInPlaceAndReleasesTheTail) {
    WidgetListWithPool<Row, int> list(*row, container, 0);
    const auto made = list.Set(std::vector<int>{1, 2, 3});

    list.Update(std::vector<int>{7, 8});
    EXPECT_EQ(Models(list), (std::vector<int>{7, 8}));
    // The same widget object now shows 7 instead of 1, so pointers held by callers stay valid
    // across an update.
    EXPECT_EQ(list.Get(0), made[0]);
    EXPECT_FALSE(made[2]->GetGameObject().ActiveSelf());
    EXPECT_EQ(made[2]->resets, 1);

    list.Update(std::vector<int>{4, 5, 6, 9});  // more models than widgets: the extras get none
    // Update never grows the list: two widgets take 4 and 5, while 6 and 9 are dropped.
    EXPECT_EQ(Models(list), (std::vector<int>{4, 5}));
}

TEST_F(WidgetListTest, RemoveAtAndSplice) {
    WidgetListWithPool<Row, int> list(*row, container, 0);
    list.Set(std::vector<int>{0, 1, 2, 3, 4, 5});

    // An index outside 0 to Count() - 1 is ignored; both -1 and 6 leave the six rows alone.
    list.RemoveAt(-1);
    list.RemoveAt(list.Count());
    EXPECT_EQ(list.Count(), 6);
    list.RemoveAt(1);
    EXPECT_EQ(Models(list), (std::vector<int>{0, 2, 3, 4, 5}));

    // Start 1 and count 2 on {0, 2, 3, 4, 5} takes out 2 and 3.
    list.Splice(1, 2);
    EXPECT_EQ(Models(list), (std::vector<int>{0, 4, 5}));
    list.Splice(1);  // no count: everything from start on
    EXPECT_EQ(Models(list), (std::vector<int>{0}));
    EXPECT_EQ(ListTest::ActiveModels(*container), (std::vector<int>{0}));
    EXPECT_EQ(list.Get(1), nullptr);
}

TEST_F(WidgetListTest, QueriesAndUpdateOrder) {
    WidgetListWithPool<Row, int> list(*row, container, 0);
    EXPECT_EQ(list.First(), nullptr);
    EXPECT_EQ(list.Last(), nullptr);
    list.Set(std::vector<int>{1, 2, 3});
    EXPECT_EQ(list.First()->model, 1);
    EXPECT_EQ(list.Last()->model, 3);
    // Both 2 and 3 match; the first one in list order is returned.
    EXPECT_EQ(list.Find([](Row& widget) { return widget.model > 1; })->model, 2);
    EXPECT_EQ(list.Find([](Row& widget) { return widget.model > 5; }), nullptr);

    // Moving the child alone does not reorder the list; UpdateOrder sorts it by the current
    // sibling indices, which brings 3 to the front.
    list.Last()->GetGameObject().SetSiblingIndex(0);
    list.UpdateOrder();
    EXPECT_EQ(Models(list), (std::vector<int>{3, 1, 2}));
}

TEST_F(WidgetListTest, ResetReleasesAndDisposeDestroys) {
    WidgetListWithPool<Row, int> list(*row, container, 1);
    const auto made = list.Set(std::vector<int>{1, 2});
    list.Reset();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Pool().PooledCount(), 2U);
    EXPECT_EQ(made[0]->resets, 1);

    const auto live = list.Set(std::vector<int>{3});
    Engine::Ref<Row> shown = live[0];
    // The pool may hand out either copy, so the idle one is found by comparison instead of by
    // index.
    Engine::Ref<Row> pooled = made[0] == live[0] ? made[1] : made[0];
    const int resetsBefore = live[0]->resets;
    list.Dispose();
    // Still readable after Dispose, because the objects only go away during the Step below. An
    // unchanged reset count shows that the row did not pass through the pool's release.
    EXPECT_EQ(shown->resets, resetsBefore);  // destroyed, not released
    Step();
    EXPECT_TRUE(shown.Expired());
    EXPECT_TRUE(pooled.Expired());
    EXPECT_EQ(list.Count(), 0);
}

}  // namespace
