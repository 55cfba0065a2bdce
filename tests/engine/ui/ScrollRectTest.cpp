/*
 * Checks how a scroll view maps its content's offset to a position between 0 and 1, and how
 * toggles and a slider guard their values and notify listeners. The scroll tests share one small
 * tree: they move the content or set the position, then call Step to run the frame in which events
 * and clamping take effect. The toggle and slider tests build their own player and compare the
 * values their listeners recorded.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

class ScrollRectTest : public VarkoTest::EngineTest {
protected:
    void SetUp() override {
        auto* root = GameObject::Create("Scroll");
        // The root has no parent, so its size delta is its size: a view 100 wide and 200 high.
        root->AddComponent<RectTransform>()->SetSizeDelta({100, 200});
        scroll = root->AddComponent<Engine::ScrollRect>();
        viewport = GameObject::Create("Viewport", root)->AddComponent<RectTransform>();
        // Anchors on opposite corners with a zero size delta make the viewport exactly as large as
        // the root.
        viewport->SetAnchorMin({0, 0});
        viewport->SetAnchorMax({1, 1});
        viewport->SetSizeDelta({0, 0});
        content = GameObject::Create("Content", &viewport->GetGameObject())->AddComponent<RectTransform>();
        // The content hangs from the view's top edge with its pivot at its own top, so its
        // anchored y is the distance scrolled. With 1000 of content in a view of 200, that runs
        // from 0 to 800.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0, 1});
        content->SetSizeDelta({0, 1000});
        content->SetAnchoredPosition({0, 0});
        scroll->SetViewport(viewport);
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->OnValueChanged().AddListener([this](Vector2 position) { events.push_back(position); });
    }

    Engine::ScrollRect* scroll = nullptr;
    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
    std::vector<Vector2> events;
};

TEST_F(ScrollRectTest, NormalisedPositionRunsFromBottomToTop) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0F);  // content top at the view top
    content->SetAnchoredPosition({0, 800});                       // scrolled to the end
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0F);
    content->SetAnchoredPosition({0, 200});
    // 200 of the 800 hidden units are scrolled past, so 1 - 200 / 800 = 0.75.
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.75F);

    // The setter is the inverse: (1 - 0.5) * 800 puts the content at y = 400.
    scroll->SetVerticalNormalizedPosition(0.5F);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 400);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.5F);

    // Content that fits into the view answers by the side it sticks out of.
    content->SetSizeDelta({0, 150});
    // The content now ends at 150 below the view's top, short of the bottom edge at 200, so the
    // answer is 0.
    content->SetAnchoredPosition({0, 0});
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0F);
    // Pulled down by 100 it reaches 250, past the bottom edge, which gives 1.
    content->SetAnchoredPosition({0, -100});
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0F);
}

TEST_F(ScrollRectTest, PositionChangedEventRunsAtTheLateUpdateOfFramesWithMovement) {
    // The layout made in SetUp does not count as movement: the first frame reports nothing.
    Step();
    EXPECT_TRUE(events.empty());
    scroll->SetVerticalNormalizedPosition(0.25F);
    EXPECT_TRUE(events.empty());  // not during the call
    Step();
    ASSERT_EQ(events.size(), 1U);
    EXPECT_FLOAT_EQ(events[0].y, 0.25F);
    Step();
    EXPECT_EQ(events.size(), 1U);  // nothing moved
    content->SetSizeDelta({0, 1200});  // a resize counts as a change too
    Step();
    EXPECT_EQ(events.size(), 2U);
}

TEST_F(ScrollRectTest, ClampedMovementKeepsTheContentInTheView) {
    scroll->SetMovementType(Engine::ScrollRect::MovementType::Clamped);
    // Both offsets lie outside the range 0 to 800, and the next frame brings each back to the
    // nearer end.
    content->SetAnchoredPosition({0, -50});  // pulled below the top
    Step();
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0);
    content->SetAnchoredPosition({0, 900});  // past the end
    Step();
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 800);
}

TEST(Toggle, GroupKeepsOneOnAndNotifiesChanges) {
    auto clock = std::make_shared<Engine::ManualClock>();
    Engine::Player player(clock);
    auto* root = GameObject::Create("Group");
    auto* group = root->AddComponent<Engine::ToggleGroup>();
    auto* a = GameObject::Create("A", root)->AddComponent<Engine::Toggle>();
    auto* b = GameObject::Create("B", root)->AddComponent<Engine::Toggle>();
    // Turned off before joining, so that the group starts with a as its only toggle on.
    b->SetIsOnWithoutNotify(false);
    a->SetGroup(group);
    b->SetGroup(group);
    std::vector<bool> aChanges;
    a->OnValueChanged().AddListener([&](bool on) { aChanges.push_back(on); });

    // Turning b on makes the group turn a off, and a's listener hears of it once, with false.
    EXPECT_TRUE(b->Click());
    EXPECT_TRUE(b->IsOn());
    EXPECT_FALSE(a->IsOn());
    EXPECT_EQ(aChanges, (std::vector<bool>{false}));
    b->SetIsOn(false);  // the last one on stays on
    EXPECT_TRUE(b->IsOn());
    group->SetAllowSwitchOff(true);
    b->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
    a->SetInteractable(false);
    EXPECT_FALSE(a->Click());
}

TEST(Slider, ClampsRoundsAndNotifiesOnChangeOnly) {
    auto clock = std::make_shared<Engine::ManualClock>();
    Engine::Player player(clock);
    auto* slider = GameObject::Create("Slider")->AddComponent<Engine::Slider>();
    std::vector<float> values;
    slider->OnValueChanged().AddListener([&](float v) { values.push_back(v); });
    slider->SetMaxValue(10);
    // Clamped to the maximum of 10, and the listener receives the clamped value, not 12.
    slider->SetValue(12);
    EXPECT_EQ(slider->Value(), 10);
    slider->SetWholeNumbers(true);
    slider->SetValue(3.6F);
    EXPECT_EQ(slider->Value(), 4);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.4F);
    // Neither call adds to the record: the first sets the value already held, the second changes
    // it silently.
    slider->SetValue(4);
    slider->SetValueWithoutNotify(7);
    EXPECT_EQ(values, (std::vector<float>{10, 4}));
    slider->SetNormalizedValue(0.5F);
    EXPECT_EQ(slider->Value(), 5);
}

}  // namespace
