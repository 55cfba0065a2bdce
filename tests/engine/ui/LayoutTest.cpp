#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

class LayoutTest : public VarkoTest::EngineTest {
protected:
    RectTransform* MakeRect(const char* name, GameObject* parent, Vector2 size) {
        auto* object = GameObject::Create(name, parent);
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        return rect;
    }
    /// Top-left corner of a child in its parent's top-left based space (y grows downwards).
    static Vector2 TopLeft(const RectTransform& child) {
        const RectTransform* parent = child.ParentRect();
        const Engine::Rect p = parent->GetRect();
        const Engine::Rect r = child.RectIn(nullptr);
        return {r.x - p.x, (p.y + p.height) - (r.y + r.height)};
    }
};

TEST_F(LayoutTest, VerticalGroupStacksActiveChildrenWithPaddingAndSpacing) {
    RectTransform* container = MakeRect("Container", nullptr, {200, 500});
    auto* group = container->GetGameObject().AddComponent<Engine::VerticalLayoutGroup>();
    group->SetPadding({5, 7, 10, 3});
    group->SetSpacing(4);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandHeight(false);
    group->SetChildControlWidth(true);
    group->SetChildForceExpandWidth(true);

    RectTransform* a = MakeRect("A", &container->GetGameObject(), {50, 30});
    RectTransform* hidden = MakeRect("Hidden", &container->GetGameObject(), {50, 1000});
    RectTransform* b = MakeRect("B", &container->GetGameObject(), {50, 20});
    RectTransform* ignored = MakeRect("Ignored", &container->GetGameObject(), {50, 1000});
    RectTransform* c = MakeRect("C", &container->GetGameObject(), {50, 40});
    hidden->GetGameObject().SetActive(false);
    ignored->GetGameObject().AddComponent<Engine::LayoutElement>()->SetIgnoreLayout(true);
    ignored->SetAnchoredPosition({1, 2});

    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*container);

    EXPECT_EQ(TopLeft(*a), (Vector2{5, 10}));
    EXPECT_EQ(TopLeft(*b), (Vector2{5, 44}));
    EXPECT_EQ(TopLeft(*c), (Vector2{5, 68}));
    EXPECT_FLOAT_EQ(a->Width(), 188);  // width controlled and expanded: 200 - 5 - 7
    EXPECT_FLOAT_EQ(c->Height(), 40);  // heights are the children's own
    EXPECT_EQ(ignored->AnchoredPosition(), (Vector2{1, 2}));
    EXPECT_FLOAT_EQ(group->PreferredSize(1), 10 + 30 + 4 + 20 + 4 + 40 + 3);

    // Reordering the children reorders the layout.
    c->GetGameObject().SetSiblingIndex(0);
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
    EXPECT_EQ(TopLeft(*c), (Vector2{5, 10}));
    EXPECT_EQ(TopLeft(*a), (Vector2{5, 54}));
}

TEST_F(LayoutTest, HorizontalGroupSharesSurplusByFlexibleSizeAndAligns) {
    RectTransform* container = MakeRect("Row", nullptr, {300, 50});
    auto* group = container->GetGameObject().AddComponent<Engine::HorizontalLayoutGroup>();
    group->SetSpacing(10);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    RectTransform* fixed = MakeRect("Fixed", &container->GetGameObject(), {0, 0});
    auto* fixedElement = fixed->GetGameObject().AddComponent<Engine::LayoutElement>();
    fixedElement->SetPreferredWidth(60);
    fixedElement->SetPreferredHeight(20);
    RectTransform* flexible = MakeRect("Flexible", &container->GetGameObject(), {0, 0});
    auto* flexibleElement = flexible->GetGameObject().AddComponent<Engine::LayoutElement>();
    flexibleElement->SetPreferredWidth(40);
    flexibleElement->SetFlexibleWidth(1);

    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
    EXPECT_FLOAT_EQ(fixed->Width(), 60);
    EXPECT_FLOAT_EQ(flexible->Width(), 230);  // 40 + the surplus 300 - 110
    EXPECT_EQ(TopLeft(*flexible), (Vector2{70, 0}));
    EXPECT_FLOAT_EQ(fixed->Height(), 20);

    // Without flexible children the row is placed by the child alignment.
    flexibleElement->SetFlexibleWidth(-1);
    group->SetChildAlignment(Engine::TextAnchor::MiddleRight);
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
    EXPECT_EQ(TopLeft(*fixed), (Vector2{190, 15}));
    EXPECT_EQ(TopLeft(*flexible), (Vector2{260, 25}));  // height 0, centred
}

TEST_F(LayoutTest, ContentSizeFitterTakesThePreferredSizeOfNestedGroups) {
    RectTransform* content = MakeRect("Content", nullptr, {100, 0});
    content->GetGameObject().AddComponent<Engine::Canvas>();
    auto* group = content->GetGameObject().AddComponent<Engine::VerticalLayoutGroup>();
    group->SetSpacing(2);
    group->SetChildControlHeight(true);
    group->SetChildForceExpandHeight(false);
    content->GetGameObject().AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);

    RectTransform* inner = MakeRect("Inner", &content->GetGameObject(), {100, 0});
    auto* innerGroup = inner->GetGameObject().AddComponent<Engine::VerticalLayoutGroup>();
    innerGroup->SetPadding({0, 0, 1, 1});
    innerGroup->SetChildControlHeight(false);
    MakeRect("Row1", &inner->GetGameObject(), {100, 30});
    MakeRect("Row2", &inner->GetGameObject(), {100, 30});
    RectTransform* tail = MakeRect("Tail", &content->GetGameObject(), {100, 0});
    tail->GetGameObject().AddComponent<Engine::LayoutElement>()->SetPreferredHeight(8);

    // The root canvas lays out its tree at the late update of every frame.
    Step();
    EXPECT_FLOAT_EQ(inner->Height(), 62);
    EXPECT_FLOAT_EQ(content->Height(), 62 + 2 + 8);
    EXPECT_EQ(TopLeft(*tail), (Vector2{0, 64}));
}

}  // namespace
