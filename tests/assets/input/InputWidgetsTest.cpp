/*
 * Drives the UI input and layout widgets through simulated frames and dispatched pointer events,
 * then compares what they report or move with literal values. The fixtures build a small scene in
 * their constructors or helpers. Listeners append to a list of strings, so the tests check the
 * order of callbacks as well as their number. Time passes only through Step, whose arguments are
 * the frame length in seconds and the number of frames. A Step must come between adding an input
 * widget and sending it events, because the widgets hook up their handlers at Start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/input/LayoutElementScaleAdapter.h"
#include "assets/input/LayoutGroupScaleAdapter.h"
#include "assets/input/LongPress.h"
#include "assets/input/OnRectTransformDimentionChanged.h"
#include "assets/input/ScrollRectAssistant.h"
#include "assets/input/SimpleSwipe.h"
#include "engine/scene/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::EventTriggerType;
using Varko::Util::UI::LongPress;
using Varko::Util::UI::ScrollRectAssistant;
using Varko::Util::UI::SimpleSwipe;

// Member initialisers run before the constructor body, so the object already exists when the
// component is added to it. The listeners capture this and write into the call list, which
// therefore has to live as long as the component can raise events.
class LongPressTest : public VarkoTest::EngineTest {
protected:
    LongPressTest() {
        press = object->AddComponent<LongPress>();
        press->evLongPressStart.Subscribe([this] { calls.push_back("start"); });
        press->evLongPressStop.Subscribe([this] { calls.push_back("stop"); });
        press->evLongPressIsActive.AddListener([this](bool on) { calls.push_back(on ? "active" : "inactive"); });
        Step(0.1);  // Start registers the pointer handlers
    }
    // Dispatches straight to the object's EventTrigger with default event data, so no real pointer
    // or hit test is involved. It relies on the Step in the constructor, without which no handler
    // would be registered to receive the event.
    void Pointer(EventTriggerType type) { object->GetComponent<Engine::EventTrigger>()->Dispatch(type, {}); }

    Engine::GameObject* object = Engine::GameObject::Create("Button");
    LongPress* press = nullptr;
    std::vector<std::string> calls;
};

TEST_F(LongPressTest, ReleaseBeforeTheTimeoutRaisesNothing) {
    Pointer(EventTriggerType::PointerDown);
    // Three frames of 0.3 s make 0.9 s, just short of the 1 s timeout, so the release must raise
    // neither a start nor a stop.
    Step(0.3, 3);
    Pointer(EventTriggerType::PointerUp);
    EXPECT_TRUE(calls.empty());
}

TEST_F(LongPressTest, HoldingForTheTimeoutStartsOnceAndReleaseStops) {
    Pointer(EventTriggerType::PointerDown);
    Step(0.5);
    EXPECT_TRUE(calls.empty());
    Step(0.5);  // reaches 1 s in this frame
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "active"}));
    // Another full second of holding must add nothing: the start is raised once per press and does
    // not repeat with each further timeout.
    Step(0.5, 2);
    EXPECT_EQ(calls.size(), 2u);
    Pointer(EventTriggerType::PointerUp);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "active", "stop", "inactive"}));
}

TEST_F(LongPressTest, SecondPointerDownDoesNotRestartTheTimer) {
    Pointer(EventTriggerType::PointerDown);
    // The two waits add up to 1.0 s from the first press. If the second press restarted the timer,
    // only 0.4 s would have passed at the end and the list would be empty.
    Step(0.6);
    Pointer(EventTriggerType::PointerDown);
    Step(0.4);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "active"}));
}

class SimpleSwipeTest : public VarkoTest::EngineTest {
protected:
    SimpleSwipeTest() {
        swipe = object->AddComponent<SimpleSwipe>();
        swipe->onDragLeft.AddListener([this] { calls.push_back("left"); });
        swipe->onDragRight.AddListener([this] { calls.push_back("right"); });
        swipe->onDragUp.AddListener([this] { calls.push_back("up"); });
        swipe->onDragDown.AddListener([this] { calls.push_back("down"); });
        swipe->onClick.AddListener([this] { calls.push_back("click"); });
        Step();
    }
    void Send(EventTriggerType type, Engine::Vector2 position) {
        object->GetComponent<Engine::EventTrigger>()->Dispatch(type, {0, position});
    }

    Engine::GameObject* object = Engine::GameObject::Create("Swipe");
    SimpleSwipe* swipe = nullptr;
    std::vector<std::string> calls;
};

TEST_F(SimpleSwipeTest, DirectionsOfOneDragEvent) {
    struct Case {
        Engine::Vector2 to;
        std::vector<std::string> expected;
    };
    // Offsets are relative to the drag start, with positive y meaning up. An offset of 25 is too
    // short to count and 31 is enough, so the threshold lies between them. Both axes are judged
    // separately, so {40, -35} raises two events, the horizontal one first.
    const std::vector<Case> cases = {
        {{40, -35}, {"right", "down"}}, {{-31, 0}, {"left"}}, {{0, 31}, {"up"}}, {{25, 25}, {}}, {{-40, 40}, {"left", "up"}},
    };
    for (const auto& c : cases) {
        calls.clear();
        // Each case needs its own BeginDrag, since a drag that has already reported stays silent.
        // Starting at 100,100 rather than at the origin shows that the distance is measured from
        // the start point.
        Send(EventTriggerType::BeginDrag, {100, 100});
        Send(EventTriggerType::Drag, {100 + c.to.x, 100 + c.to.y});
        EXPECT_EQ(calls, c.expected) << c.to.x << "," << c.to.y;
    }
}

TEST_F(SimpleSwipeTest, OneDragReportsOnceUntilTheNextDragStarts) {
    Send(EventTriggerType::BeginDrag, {0, 0});
    Send(EventTriggerType::Drag, {40, 0});
    // On their own these two positions would count as down and left. They are ignored because the
    // first Drag event already reported for this gesture.
    Send(EventTriggerType::Drag, {40, -80});
    Send(EventTriggerType::Drag, {-90, 0});
    EXPECT_EQ(calls, std::vector<std::string>{"right"});
    Send(EventTriggerType::BeginDrag, {0, 0});
    Send(EventTriggerType::Drag, {0, -40});
    Send(EventTriggerType::PointerClick, {0, 0});
    EXPECT_EQ(calls, (std::vector<std::string>{"right", "down", "click"}));
}

class ScaleAdapterTest : public VarkoTest::EngineTest {
protected:
    Engine::RectTransform* MakeRect(Engine::Vector2 size) {
        auto* object = Engine::GameObject::Create("Element");
        auto* rect = object->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta(size);
        return rect;
    }
};

TEST_F(ScaleAdapterTest, GroupShrinksBeyondTheTargetButNeverGrowsPastMaxScale) {
    auto* small = MakeRect({50, 50});
    auto* group = small->GetGameObject().AddComponent<Varko::Util::UI::LayoutGroupScaleAdapter>();
    group->targetWidth = 100;
    group->targetHeight = 100;
    // A 50 by 50 rect could grow by 100/50 = 2 to fill the target, yet the scale stays at one.
    group->ValidateScale();
    EXPECT_EQ(small->LocalScale(), Engine::Vector3::One());

    // The ratios are 100/200 = 0.5 and 100/100 = 1. The smaller one wins and is applied to all
    // three axes, which keeps the proportions.
    small->SetSizeDelta({200, 100});
    Step();  // the size change is noticed at the late update
    EXPECT_EQ(small->LocalScale(), (Engine::Vector3{0.5F, 0.5F, 0.5F}));

    // A width of zero gives no usable ratio, so the scale from the previous fit stays in place.
    small->SetSizeDelta({0, 100});
    group->ValidateScale();
    EXPECT_EQ(small->LocalScale(), (Engine::Vector3{0.5F, 0.5F, 0.5F}));
}

TEST_F(ScaleAdapterTest, ElementFitsItsTargetAndIgnoresAZeroTarget) {
    auto* rect = MakeRect({50, 80});
    auto* element = rect->GetGameObject().AddComponent<Varko::Util::UI::LayoutElementScaleAdapter>();
    element->targetWidth = 100;
    element->targetHeight = 100;
    // Here the rect's size is divided by the target, the reverse of the group adapter: 50/100 =
    // 0.5 and 80/100 = 0.8, and the smaller ratio is used.
    element->ValidateScale();
    EXPECT_EQ(rect->LocalScale(), (Engine::Vector3{0.5F, 0.5F, 0.5F}));
    // A scale the adapter would not produce itself is set first, so that an ignored call can be
    // told from one that computed the old value again.
    rect->SetLocalScale({2, 2, 2});
    element->targetWidth = 0;
    element->ValidateScale();
    EXPECT_EQ(rect->LocalScale(), (Engine::Vector3{2, 2, 2}));
}

TEST_F(ScaleAdapterTest, DimensionNotifierReportsSizeChanges) {
    auto* rect = MakeRect({10, 10});
    auto* notifier = rect->GetGameObject().AddComponent<Varko::Util::UI::OnRectTransformDimentionChanged>();
    int changes = 0;
    notifier->OnChanged.Subscribe([&](Engine::RectTransform* r) {
        EXPECT_EQ(r, rect);
        ++changes;
    });
    // The size the rect had from the beginning does not count as a change.
    Step();
    EXPECT_EQ(changes, 0);
    rect->SetSizeDelta({20, 10});
    // The second frame shows that one resize is reported once and not again in each later frame.
    Step(1.0 / 30.0, 2);
    EXPECT_EQ(changes, 1);
}

class ScrollRectAssistantTest : public VarkoTest::EngineTest {
protected:
    ScrollRectAssistantTest() {
        viewRect = view->AddComponent<Engine::RectTransform>();
        viewRect->SetSizeDelta({100, 100});
        scroll = view->AddComponent<Engine::ScrollRect>();
        scroll->SetMovementType(Engine::ScrollRect::MovementType::Unrestricted);
        auto* contentObject = Engine::GameObject::Create("Content", view);
        content = contentObject->AddComponent<Engine::RectTransform>();
        content->SetSizeDelta({100, 400});
        scroll->SetContent(content);
        target = Engine::GameObject::Create("Item", contentObject);
        auto* targetRect = target->AddComponent<Engine::RectTransform>();
        targetRect->SetSizeDelta({100, 20});
        // The item is 20 high with its centre at -190, so it covers -200 to -180. That is the very
        // bottom of the 400 high content and well outside the view, which covers -50 to 50.
        targetRect->SetAnchoredPosition({0, -190});
        assistant = view->AddComponent<ScrollRectAssistant>();
        Step();
    }

    Engine::GameObject* view = Engine::GameObject::Create("Scroll");
    Engine::RectTransform* viewRect = nullptr;
    Engine::ScrollRect* scroll = nullptr;
    Engine::RectTransform* content = nullptr;
    Engine::GameObject* target = nullptr;
    ScrollRectAssistant* assistant = nullptr;
};

TEST_F(ScrollRectAssistantTest, EnsureVisibleScrollsTheLeastDistanceAndOnlyOnScrollingAxes) {
    scroll->SetHorizontal(false);
    assistant->EnsureVisible(target);
    // The item's bottom edge (-200) is brought to the view's bottom edge (-50).
    EXPECT_EQ(content->AnchoredPosition(), (Engine::Vector2{0, 150}));
    assistant->EnsureVisible(target);  // already inside: nothing moves
    EXPECT_EQ(content->AnchoredPosition(), (Engine::Vector2{0, 150}));
}

TEST_F(ScrollRectAssistantTest, MoveToCoversAFixedShareOfTheRemainingDistancePerFrame) {
    assistant->MoveTo(target, 5.0F);  // 5 × 1/30 s: one sixth per frame
    // The first share is covered inside MoveTo itself, before any Step: 190/6 is about 31.7. The
    // destination is 190 and not 150 because MoveTo centres the item, while EnsureVisible only
    // brings its nearest edge into view.
    EXPECT_NEAR(content->LocalPosition().y, 190.0F / 6.0F, 1e-3F);
    Step();
    EXPECT_NEAR(content->LocalPosition().y, 190.0F / 6.0F + (190.0F - 190.0F / 6.0F) / 6.0F, 1e-3F);
    // Shares of the remainder alone would still leave about 0.002 after these frames. The exact
    // 190 below therefore requires the move to finish by setting its destination.
    Step(1.0 / 30.0, 60);
    EXPECT_FALSE(assistant->IsMoving());
    EXPECT_EQ(content->AnchoredPosition(), (Engine::Vector2{0, 190}));
}

TEST_F(ScrollRectAssistantTest, SecondMoveReplacesTheFirst) {
    auto* other = Engine::GameObject::Create("Other", &content->GetGameObject());
    other->AddComponent<Engine::RectTransform>()->SetAnchoredPosition({0, -100});
    assistant->MoveTo(target, 5.0F);
    // The new call has to stop the running routine. Two routines would pull the content towards
    // 190 and 100 at the same time, and the final position of 100 could not hold.
    assistant->MoveTo(other, 5.0F);
    EXPECT_EQ(assistant->RunningRoutineCount(), 1u);
    Step(1.0 / 30.0, 80);
    EXPECT_EQ(content->AnchoredPosition(), (Engine::Vector2{0, 100}));
}

TEST_F(ScrollRectAssistantTest, MoveWithAnEmptyClampRangeEndsAtOnce) {
    content->SetSizeDelta({50, 400});  // narrower than the view: no horizontal place to go
    const Engine::Vector2 before = content->AnchoredPosition();
    assistant->MoveTo(target, 5.0F);
    EXPECT_FALSE(assistant->IsMoving());
    // One more frame proves that no routine was left behind that would move the content later.
    Step();
    EXPECT_EQ(content->AnchoredPosition(), before);
}

}  // namespace
