#include <gtest/gtest.h>

#include <vector>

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

// What the layout reaches: below the root, active objects with a rectangle whose parent it reaches.
// A group beyond an object without a rectangle, or inside an inactive one, keeps its last layout;
// the rectangles there still follow their parents.
TEST_F(LayoutTest, GroupsBeyondAnObjectWithoutARectangleOrInactiveAreNotLaidOut) {
    RectTransform* root = MakeRect("Root", nullptr, {100, 100});
    root->GetGameObject().AddComponent<Engine::Canvas>();
    struct Branch {
        RectTransform* group;
        RectTransform* child;
    };
    const auto branch = [&](GameObject* parent, const char* name) {
        RectTransform* holder = MakeRect(name, parent, {100, 100});
        auto* group = holder->GetGameObject().AddComponent<Engine::VerticalLayoutGroup>();
        group->SetPadding({3, 0, 9, 0});
        group->SetChildControlHeight(false);
        return Branch{holder, MakeRect("Child", &holder->GetGameObject(), {10, 10})};
    };
    GameObject* plain = GameObject::Create("Plain", &root->GetGameObject());  // no rectangle
    const Branch reached = branch(&root->GetGameObject(), "Reached");
    const Branch beyondPlain = branch(plain, "BeyondPlain");
    GameObject* off = GameObject::Create("Off", &root->GetGameObject());
    off->AddComponent<RectTransform>();
    const Branch inOff = branch(off, "InOff");
    off->SetActive(false);
    for (const Branch& b : {reached, beyondPlain, inOff}) b.child->SetAnchoredPosition({40, -40});

    Step();
    EXPECT_EQ(TopLeft(*reached.child), (Vector2{3, 9}));
    for (const Branch& b : {beyondPlain, inOff}) EXPECT_EQ(b.child->AnchoredPosition(), (Vector2{40, -40})) << b.group->Name();

    // Activated, the branch is laid out at the next frame; moved through its transform, a
    // rectangle not laid out follows the transform at the layout's catch-up.
    off->SetActive(true);
    beyondPlain.child->GetGameObject().GetTransform().localPosition.x += 5;
    Step();
    EXPECT_EQ(TopLeft(*inOff.child), (Vector2{3, 9}));
    EXPECT_EQ(beyondPlain.child->AnchoredPosition(), (Vector2{45, -40}));
}

// Components added, disabled or removed between frames count from the next layout on.
TEST_F(LayoutTest, ComponentsChangedBetweenFramesCountAtTheNextLayout) {
    RectTransform* root = MakeRect("Root", nullptr, {300, 100});
    root->GetGameObject().AddComponent<Engine::Canvas>();
    auto* row = root->GetGameObject().AddComponent<Engine::HorizontalLayoutGroup>();
    row->SetChildForceExpandWidth(false);
    row->SetSpacing(10);
    RectTransform* a = MakeRect("A", &root->GetGameObject(), {20, 20});
    RectTransform* b = MakeRect("B", &root->GetGameObject(), {20, 20});
    Step();
    EXPECT_FLOAT_EQ(a->Width(), 0);  // controlled width, no preferred size
    EXPECT_EQ(TopLeft(*b), (Vector2{10, 0}));

    auto* element = a->GetGameObject().AddComponent<Engine::LayoutElement>();
    element->SetPreferredWidth(50);
    Step();
    EXPECT_FLOAT_EQ(a->Width(), 50);
    EXPECT_EQ(TopLeft(*b), (Vector2{60, 0}));

    element->SetEnabled(false);
    Step();
    EXPECT_FLOAT_EQ(a->Width(), 0);

    // A second element that ignores layout takes A out; once destroyed (end of frame), A is back.
    element->SetEnabled(true);
    auto* ignore = a->GetGameObject().AddComponent<Engine::LayoutElement>();
    ignore->SetIgnoreLayout(true);
    Step();
    EXPECT_EQ(TopLeft(*b), (Vector2{0, 0}));
    Engine::Object::Destroy(ignore);
    Step();
    Step();
    EXPECT_EQ(TopLeft(*b), (Vector2{60, 0}));

    row->SetEnabled(false);
    b->SetAnchoredPosition({7, 7});
    Step();
    EXPECT_EQ(b->AnchoredPosition(), (Vector2{7, 7}));
}

// Every frame's layout measures each rectangle against its parent's, however deep the tree: a
// size changed at the root or halfway down between frames reaches the positions at the bottom
// (read straight from the transforms), and a group at the bottom aligns within its new size.
TEST_F(LayoutTest, SizesChangedBetweenFramesReachTheBottomOfADeepTree) {
    RectTransform* root = MakeRect("Root", nullptr, {2048, 512});
    root->SetPivot({0, 1});
    root->GetGameObject().AddComponent<Engine::Canvas>();
    // Each level takes the right half of its parent's width (so its reference point sits at the
    // parent's middle) and its height less 10, and stays 1 unit right of and below that point.
    constexpr int kDepth = 6;
    std::vector<RectTransform*> levels{root};
    for (int k = 1; k <= kDepth; ++k) {
        RectTransform* level = MakeRect("Level", &levels.back()->GetGameObject(), {0, -10});
        level->SetAnchorMin({0.5F, 0});
        level->SetAnchorMax({1, 1});
        level->SetPivot({0, 1});
        level->SetAnchoredPosition({1, -1});
        levels.push_back(level);
    }
    auto* group = levels.back()->GetGameObject().AddComponent<Engine::HorizontalLayoutGroup>();
    group->SetChildAlignment(Engine::TextAnchor::UpperCenter);
    group->SetChildControlWidth(false);
    group->SetChildForceExpandWidth(false);
    group->SetSpacing(2);
    RectTransform* left = MakeRect("Left", &levels.back()->GetGameObject(), {10, 10});
    RectTransform* right = MakeRect("Right", &levels.back()->GetGameObject(), {10, 10});

    const auto expectTree = [&](const char* when) {
        SCOPED_TRACE(when);
        for (int k = 1; k <= kDepth; ++k) {
            const RectTransform& parent = *levels[static_cast<std::size_t>(k) - 1];
            const Engine::Vector3 local = levels[static_cast<std::size_t>(k)]->GetGameObject().GetTransform().localPosition;
            EXPECT_FLOAT_EQ(local.x, parent.Width() / 2 + 1) << "level " << k;
            EXPECT_FLOAT_EQ(local.y, -1) << "level " << k;
        }
        const float width = levels.back()->Width();
        EXPECT_EQ(TopLeft(*left), (Vector2{(width - 22) / 2, 0}));
        EXPECT_EQ(TopLeft(*right), (Vector2{(width - 22) / 2 + 12, 0}));
        return width;
    };
    Step();
    EXPECT_FLOAT_EQ(expectTree("first frame"), 32);

    root->SetSizeDelta({4096, 512});
    Step();
    EXPECT_FLOAT_EQ(expectTree("root resized"), 64);

    levels[3]->SetSizeDelta({16, -10});  // 512 + 16 wide
    Step();
    EXPECT_FLOAT_EQ(expectTree("middle resized"), 66);
    EXPECT_FLOAT_EQ(levels[4]->GetGameObject().GetTransform().localPosition.x, 265);
}

}  // namespace
