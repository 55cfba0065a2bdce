/*
 * Checks the component that a scrollable list hangs on: its queue of one-time handlers, its resize
 * event and the way it is copied. Handlers and size changes take effect when Step runs a frame, so
 * each test first arranges the state, then steps, then counts what was called.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/lists/ScrollableWidgetListBehaviour.h"
#include "tests/core/lists/ListTestWidgets.h"
#include "tests/support/EngineTestFixture.h"

using Varko::Framework::ScrollableWidgetListBehaviour;

namespace {

class BehaviourTest : public VarkoTest::EngineTest {
protected:
    BehaviourTest() {
        auto* object = Engine::GameObject::Create("List");
        rect = &ListTest::AddRect(*object, {200, 300});
        behaviour = object->AddComponent<ScrollableWidgetListBehaviour>();
    }

    Engine::RectTransform* rect = nullptr;
    ScrollableWidgetListBehaviour* behaviour = nullptr;
};

TEST_F(BehaviourTest, NextUpdateHandlersRunOnceInOrder) {
    std::vector<std::string> calls;
    behaviour->onNextUpdate.AddListener([&] { calls.push_back("a"); });
    // Keeps the handle so that this handler can be removed again before the first step; it must
    // never run.
    const auto dropped = behaviour->onNextUpdate.AddListener([&] { calls.push_back("dropped"); });
    behaviour->onNextUpdate.AddListener([&] {
        calls.push_back("b");
        behaviour->onNextUpdate.AddListener([&] { calls.push_back("queued while running"); });
    });
    // Sits between b and c on purpose: a handler that throws is logged as one exception, and the
    // handlers after it still run.
    behaviour->onNextUpdate.AddListener([] { throw std::runtime_error("handler failed"); });
    behaviour->onNextUpdate.AddListener([&] { calls.push_back("c"); });
    behaviour->onNextUpdate.RemoveListener(dropped);

    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 1U);

    Step();  // work queued from a handler is not lost: it runs at the next step
    EXPECT_EQ(calls.back(), "queued while running");
    Step();
    // Four calls in total: a, b, c and the queued one. The third step adds nothing, because a
    // handler leaves the queue once it has run.
    EXPECT_EQ(calls.size(), 4U);
    EXPECT_EQ(behaviour->onNextUpdate.ListenerCount(), 0U);
}

TEST_F(BehaviourTest, RaisesTheResizeEventOncePerChange) {
    int raised = 0;
    behaviour->onRectDimensionsChange.AddListener([&] { ++raised; });
    // The size given at set-up does not count as a change, so the first step raises nothing.
    Step();
    EXPECT_EQ(raised, 0);

    rect->SetSizeDelta({200, 400});
    // The second step sees the same size as the first, so one change of height from 300 to 400
    // raises the event once.
    Step();
    Step();
    EXPECT_EQ(raised, 1);
    rect->SetLocalPosition({10, 10, 0});  // a move is no resize
    Step();
    EXPECT_EQ(raised, 1);
}

TEST_F(BehaviourTest, CopyKeepsSettingsInsideTheCopiedTree) {
    // This row lies below the behaviour's object and is copied with it, while the other object
    // lies outside the copied tree.
    auto* item = Engine::GameObject::Create("Row", &behaviour->GetGameObject());
    auto* outside = Engine::GameObject::Create("Outside");
    behaviour->item = item;
    behaviour->myMaxScale = 1.2F;
    behaviour->myBackground = outside->AddComponent<Engine::Image>();
    behaviour->onNextUpdate.AddListener([] {});

    auto* copy = Engine::Object::Instantiate(*behaviour);
    ASSERT_NE(copy, nullptr);
    // A reference into the tree must point to the copy's own row, or the copy would use the
    // original's template. A reference to something outside keeps its target.
    EXPECT_EQ(copy->item.Get(), copy->GetGameObject().Find("Row"));
    EXPECT_EQ(copy->myBackground.Get(), behaviour->myBackground.Get());
    EXPECT_FLOAT_EQ(copy->myMaxScale, 1.2F);
    EXPECT_EQ(copy->onNextUpdate.ListenerCount(), 0U);
}

}  // namespace
