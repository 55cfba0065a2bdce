/*
 * Checks how input elements share the focus and how a key press reaches the focused one, using the
 * manager in the fixture's context. A new element takes the focus from the one before it, and
 * disabling the focused one hands it back. Key events are queued on the engine input and handled
 * in the Step that follows, so the press counters are read after a Step.
 */
#include <gtest/gtest.h>

#include "core/counters/CounterID.h"
#include "core/views/focus/FocusManager.h"
#include "core/views/focus/InputElement.h"
#include "engine/Input.h"
#include "engine/scene/GameObject.h"
#include "tests/core/views/ViewTestFixture.h"

namespace {

using Varko::Focus::InputElement;

class FocusManagerTest : public VarkoTest::ViewTest {
protected:
    InputElement* Element(const char* name) { return Engine::GameObject::Create(name)->AddComponent<InputElement>(); }
};

TEST_F(FocusManagerTest, FocusReturnsToThePreviousElement) {
    InputElement* first = Element("First");
    EXPECT_TRUE(first->HasFocus());
    InputElement* second = Element("Second");
    EXPECT_FALSE(first->HasFocus());
    EXPECT_TRUE(second->HasFocus());
    EXPECT_EQ(context.focus.FocusElement(), second);

    second->SetEnabled(false);
    EXPECT_TRUE(first->HasFocus());
    EXPECT_EQ(context.focus.FocusElement(), first);
}

TEST_F(FocusManagerTest, RemovingAnElementBelowTheTopKeepsTheFocus) {
    InputElement* first = Element("First");
    InputElement* second = Element("Second");
    // The first element lies below the second, so taking it out lowers the count from 2 to 1 and
    // must leave the focus alone.
    first->SetEnabled(false);
    EXPECT_TRUE(second->HasFocus());
    EXPECT_EQ(context.focus.Count(), 1u);
    context.focus.AddElement(second);  // already there: ignored
    EXPECT_EQ(context.focus.Count(), 1u);
    EXPECT_TRUE(second->HasFocus());
}

TEST_F(FocusManagerTest, BackKeyRunsTheFocusedElementsActionWhileItsConditionHolds) {
    InputElement* lower = Element("Lower");
    InputElement* top = Element("Top");
    int lowerPresses = 0;
    int topPresses = 0;
    lower->AddKeyAction(Engine::KeyCode::Escape, [&] { ++lowerPresses; });
    const auto id = top->AddKeyAction(Engine::KeyCode::Escape, [&] { ++topPresses; });
    // The condition is a count below 1: it holds at 0 for the first press and fails at 1 once the
    // counter is incremented.
    top->SetConditions({{Varko::Core::CounterID::NumActivePopUps, Varko::Core::CounterCompareOp::Less, 1}});

    Engine::Input::QueueKey(Engine::KeyCode::Escape, true);
    Step();
    EXPECT_EQ(topPresses, 1);
    EXPECT_EQ(lowerPresses, 0);

    context.counters.Increment(Varko::Core::CounterID::NumActivePopUps);  // a pop-up is open
    // The release makes the next event a fresh press. Without it the unchanged count could come
    // from a key still held down and not from the failed condition.
    Engine::Input::QueueKey(Engine::KeyCode::Escape, false);
    Engine::Input::QueueKey(Engine::KeyCode::Escape, true);
    Step();
    EXPECT_EQ(topPresses, 1);

    EXPECT_TRUE(top->RemoveKeyAction(Engine::KeyCode::Escape, id));
    EXPECT_FALSE(top->RemoveKeyAction(Engine::KeyCode::Return, id));
    EXPECT_NE(top->FindKeyAction(Engine::KeyCode::Escape), nullptr);
}

}  // namespace
