/*
 * Checks a list that makes widgets only for the rows in view and fills the rest of the content
 * with one spacer at each end. Set takes a model, and the widgets are bound at the next Step;
 * scrolling or resizing then moves the window, and widgets are reused through a pool. The tests
 * also cover the pinned copy of the own row, animated scrolling and hiding, and clean-up. Most
 * expected numbers come from one layout: rows of 40 with gaps of 10, so 50 per row, padding of 5
 * before and 7 after, and a view of 300.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/lists/IndexedScrollableWidgetList.h"
#include "core/lists/ScrollListTemplate.h"
#include "core/lists/ScrollableWidgetList.h"
#include "engine/scene/SceneManager.h"
#include "tests/core/lists/ListTestScene.h"

using Engine::GameObject;
using ListTest::Row;
using Varko::Framework::IndexedScrollableWidgetList;
using Varko::Framework::ScrollableWidgetList;

namespace {

/// Opens the steps that derived lists use.
class TestList : public ScrollableWidgetList<int, Row> {
public:
    using ScrollableWidgetList::ScrollableWidgetList;
    using ScrollableWidgetList::GetItemsSize;
    using ScrollableWidgetList::GetScrollOffset;
    using ScrollableWidgetList::GetVisibleItemIndex;
};

// Model values from Numbers equal their indices in these tests, so the shown models can be
// compared directly with a range of indices.
class ScrollableWidgetListTest : public ListTest::ScrollListTest {
protected:
    /// Models of the widgets in sight, in child order.
    [[nodiscard]] std::vector<int> Shown() const { return ListTest::ActiveModels(container->GetGameObject()); }
    // Both ends are included: Range(0, 2) gives 0, 1, 2. If from is greater than to, the result is
    // empty.
    static std::vector<int> Range(int from, int to) {
        std::vector<int> result;
        for (int i = from; i <= to; ++i) result.push_back(i);
        return result;
    }
    // Measures along the scroll axis, so the same check fits vertical and horizontal scenes.
    [[nodiscard]] float ContentSize() const { return options.vertical ? content->Height() : content->Width(); }
    static float AxisSize(const Engine::RectTransform& rect, bool vertical) {
        return vertical ? rect.Height() : rect.Width();
    }
};

// rows 40 + spacing 10, padding 5 + 7, view 300: twenty rows make 1002 units of content.
constexpr float kFullContent = 12 + 20 * 40 + 19 * 10;

TEST_F(ScrollableWidgetListTest, EmptyModelShowsNoWidgetAndNoSpacers) {
    Build();
    TestList list(*behaviour, false);
    list.Set(Numbers(0), -1, -1, 0);
    Step();

    EXPECT_TRUE(Shown().empty());
    // With no rows to stand in for, both spacers are inactive, so they add neither length nor
    // gaps.
    EXPECT_FALSE(list.Begin()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(list.End()->GetGameObject().ActiveSelf());
    EXPECT_EQ(list.Count(), 0);
}

// A list made by the shared template starts at its top: a few rows in a tall view all have their
// widgets, first row first.
TEST_F(ScrollableWidgetListTest, ATemplateMadeListStartsAtItsFirstRow) {
    auto* root = GameObject::Create("Canvas");
    root->AddComponent<Engine::RectTransform>()->SetSizeDelta({1000, 1000});
    root->AddComponent<Engine::Canvas>();
    // Three rows of 160 with gaps of 10 take 500 of the 900 units, so no scrolling is needed and
    // all three rows must have a widget.
    auto& made = Varko::Framework::ScrollListTemplate::Vertical(*root, "List", {700, 900}, {700, 160}, 10);
    Varko::Framework::ScrollListTemplate::Row(made).AddComponent<Row>();
    TestList list(made, false);
    list.Set(Numbers(3), -1, -1, 0.5F);
    Step();
    EXPECT_EQ(ListTest::ActiveModels(made.itemContainer->GetGameObject()), Range(0, 2));
    EXPECT_EQ(list.FirstVisibleItemIndex(), 0);
}

TEST_F(ScrollableWidgetListTest, VisibleWindowAndSpacersFollowTheScrollPosition) {
    Build();
    TestList list(*behaviour, false);
    list.Set(Numbers(20), -1, -1, 0);
    Step();

    // The window follows from the position less the leading padding of 5. At 105 that is 100,
    // which rows 0 and 1 just reach (2 * 50), so row 1 is first; the far end is 400, which row 7
    // reaches (8 * 50). At 106 both ends pass these limits, and the window becomes 2 to 8.
    struct Case {
        const char* what;
        float contentPosition;
        int first;
        int last;
        float beginSize;  // 0: inactive
        float endSize;    // 0: inactive
    };
    // Visited in this order, so that the window also jumps forward and back past its old start.
    const Case cases[] = {
        {"at the start", 0, 0, 5, 0, 14 * 40 + 13 * 10},
        {"item 1 ends exactly at the window's start", 105, 1, 7, 40, 12 * 40 + 11 * 10},
        {"one unit further", 106, 2, 8, 2 * 40 + 10, 11 * 40 + 10 * 10},
        {"one past the end", 5000, 19, 19, 19 * 40 + 18 * 10, 0},
        {"back before the start (overscroll)", -50, 0, 4, 0, 15 * 40 + 14 * 10},
        {"in the middle", 500, 9, 15, 9 * 40 + 8 * 10, 4 * 40 + 3 * 10},
        {"back by two rows, overlapping the old window", 400, 7, 13, 7 * 40 + 6 * 10, 6 * 40 + 5 * 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScrollContentTo(c.contentPosition);
        EXPECT_EQ(list.FirstVisibleItemIndex(), c.first);
        EXPECT_EQ(Shown(), Range(c.first, c.last));
        EXPECT_EQ(list.View()->Count(), c.last - c.first + 1);
        EXPECT_EQ(list.Begin()->GetGameObject().ActiveSelf(), c.beginSize > 0);
        // A spacer for n rows is n sizes and n - 1 gaps long, because the layout adds the gap next
        // to the spacer. At position 106: 12 of padding + 90 + 10 + 340 for seven rows + 10 + 540
        // = 1002, the full content.
        if (c.beginSize > 0) {
            EXPECT_FLOAT_EQ(list.Begin()->Height(), c.beginSize);
            EXPECT_EQ(list.Begin()->GetGameObject().SiblingIndex(), 0);
        }
        EXPECT_EQ(list.End()->GetGameObject().ActiveSelf(), c.endSize > 0);
        if (c.endSize > 0) {
            EXPECT_FLOAT_EQ(list.End()->Height(), c.endSize);
            // The spacers must stay the outermost children; a reused row placed outside them would
            // appear at the wrong end of the content.
            EXPECT_EQ(list.End()->GetGameObject().SiblingIndex(),
                      static_cast<int>(container->GetGameObject().ChildCount()) - 1);
        }
        EXPECT_FLOAT_EQ(ContentSize(), kFullContent);  // spacers give the content its full length
        for (int i = c.first; i <= c.last; ++i) {
            ASSERT_NE(list.GetWidget(i), nullptr);
            EXPECT_EQ(list.GetWidget(i)->model, i);
        }
        // The rows just outside the window have no widget, which also covers the indices -1 and 20
        // at the two ends.
        EXPECT_EQ(list.GetWidget(c.first - 1), nullptr);
        EXPECT_EQ(list.GetWidget(c.last + 1), nullptr);
    }
}

TEST_F(ScrollableWidgetListTest, WindowWalkAndSizes) {
    Build();
    TestList list(*behaviour, false);
    // No Step follows, because the item sizes are known as soon as Set returns; only the widgets
    // wait for the next frame.
    list.Set(Numbers(4), -1, -1, 0);
    // position -> first index whose room (size + spacing) reaches it
    EXPECT_EQ(list.GetVisibleItemIndex(-1), 0);
    // A row's room includes its gap, and its end still belongs to it: 50 is row 0, and 50.5 is row
    // 1.
    EXPECT_EQ(list.GetVisibleItemIndex(50), 0);
    EXPECT_EQ(list.GetVisibleItemIndex(50.5F), 1);
    EXPECT_EQ(list.GetVisibleItemIndex(200), 3);
    EXPECT_EQ(list.GetVisibleItemIndex(201), 3);  // past the end: the last index
    // The second index is exclusive, so an equal pair is empty and has size 0, and a gap counts
    // only between two rows of the range.
    EXPECT_FLOAT_EQ(list.GetItemsSize(1, 1), 0);
    EXPECT_FLOAT_EQ(list.GetItemsSize(1, 2), 40);
    EXPECT_FLOAT_EQ(list.GetItemsSize(0, 4), 4 * 40 + 3 * 10);

    list.Reset();
    EXPECT_EQ(list.GetVisibleItemIndex(100), 0);  // no items
}

TEST_F(ScrollableWidgetListTest, HorizontalListMeasuresAlongX) {
    Build({.vertical = false});
    TestList list(*behaviour, false);
    list.Set(Numbers(20), -1, -1, 0);
    Step();
    EXPECT_EQ(Shown(), Range(0, 5));

    // Same numbers as the vertical case at 106: rows 2 to 8, with a leading spacer for two rows,
    // this time measured as widths.
    ScrollContentTo(106);  // content moved to the left by 106
    EXPECT_EQ(Shown(), Range(2, 8));
    EXPECT_FLOAT_EQ(list.Begin()->Width(), 2 * 40 + 10);
    EXPECT_FLOAT_EQ(content->Width(), kFullContent);
}

TEST_F(ScrollableWidgetListTest, ScrollToOffsetCountsNominalSizes) {
    // The offset is the scrolled share of the room to scroll, 1002 - 300 = 702. The start of row
    // 10 is 10 * 50 = 500, and pos moves the target within both the row and the 288 units left
    // after padding: 0.5 adds 20 and takes off 144, giving 376 / 702. For row 19 at pos 1 it is
    // 990 - 288 = 702, so 1. A nested container adds its 30 units of leading padding to both
    // parts.
    struct Case {
        const char* what;
        ListTest::SceneOptions scene;
        int items;
        int index;
        float pos;
        float offset;
    };
    const Case cases[] = {
        {"start of item 10", {}, 20, 10, 0, 500.0F / 702},
        {"item 10 centred", {}, 20, 10, 0.5F, (10.5F * 40 + 100 - 288 * 0.5F) / 702},
        {"end of the last item", {}, 20, 19, 1, 1},
        {"content that fits", {}, 3, 2, 1, 0},
        {"container inside the content", {.nestedContainer = true}, 20, 10, 0, 530.0F / 732},
        {"horizontal", {.vertical = false}, 20, 10, 0, 500.0F / 702},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(c.scene);
        TestList list(*behaviour, false);
        list.Set(Numbers(c.items), -1, -1, 0);
        Step();
        EXPECT_NEAR(list.GetScrollOffset(c.index, c.pos), c.offset, 1e-5);

        // Moves away from the start first, so that content that fits really has to be brought back
        // to 0.
        ScrollContentTo(40);
        list.ScrollTo(c.index, c.pos);
        if (c.offset > 0) {
            // The vertical normalized position is 1 at the top and falls to 0 at the bottom, the
            // reverse of the offset; the horizontal one runs the same way as the offset.
            const float normalized =
                c.scene.vertical ? scroll->VerticalNormalizedPosition() : scroll->HorizontalNormalizedPosition();
            EXPECT_NEAR(normalized, c.scene.vertical ? 1 - c.offset : c.offset, 1e-4);
        } else {
            EXPECT_NEAR(content->LocalPosition().y, 0, 1e-4);  // content that fits goes to the start
        }
        EXPECT_NE(list.GetWidget(c.index), nullptr);  // the window is refilled at once
        // Each case builds a new scene, so the list lets go of the current one before the next
        // round.
        list.Dispose();
    }
}

TEST_F(ScrollableWidgetListTest, TweenedScrollReachesItsTargetAndReplacesTheRunningOne) {
    Build();
    TestList list(*behaviour, false);
    list.Set(Numbers(20), -1, -1, 0);
    Step();

    list.ScrollTo(19, 1, 1.0F);
    // Stops half way through the one-second scroll, so the next call meets an animation that is
    // still running.
    Step(0.5);
    list.ScrollTo(12, 0.5F, 0.6F);  // kills the first animation
    EXPECT_EQ(list.RunningSequenceCount(), 1U);
    const float target = 1 - list.GetScrollOffset(12, 0.5F);
    // Half of the 0.6 seconds: the position must still be on its way, which shows that the scroll
    // does not jump.
    Step(0.3);
    EXPECT_GT(std::fabs(scroll->VerticalNormalizedPosition() - target), 1e-3);
    // Now 0.7 seconds have passed, so the second scroll is over. The first would also have ended
    // by now, at the last row, so reaching row 12 shows that it no longer had a say.
    Step(0.4);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), target, 1e-4);
    EXPECT_EQ(list.RunningSequenceCount(), 0U);
    EXPECT_NE(list.GetWidget(12), nullptr);  // the position-changed event kept the window up to date
}

TEST_F(ScrollableWidgetListTest, SetBindsWidgetsAtTheNextFrame) {
    Build();
    TestList list(*behaviour, false);
    list.Set(Numbers(20), -1, -1, 0);
    Step();
    ScrollContentTo(500);
    std::vector<Row*> before;
    // Remembers the widgets of rows 9 to 15, the window at position 500, to see later whether they
    // are kept.
    for (int i = 9; i <= 15; ++i) before.push_back(list.GetWidget(i));

    auto tens = std::make_shared<std::vector<int>>();
    for (int i = 0; i < 20; ++i) tens->push_back(i * 10);
    auto hundreds = std::make_shared<std::vector<int>>();
    for (int i = 0; i < 20; ++i) hundreds->push_back(i * 100);
    // Two calls in one frame: only the last model may reach the widgets. Row 9 must end at 900,
    // while 90 would mean that the first model had won.
    list.Set(tens, -1, -1, 0);
    list.Set(hundreds, -1, -1, 0);
    EXPECT_EQ(list.GetWidget(9)->model, 9);  // until the next frame the widgets show the old model

    Step();
    for (int i = 9; i <= 15; ++i) {
        EXPECT_EQ(list.GetWidget(i), before[static_cast<std::size_t>(i - 9)]);  // rebound in place
        EXPECT_EQ(list.GetWidget(i)->model, i * 100);
    }
    EXPECT_FLOAT_EQ(content->LocalPosition().y, 500);  // current index -1 keeps the position
}

TEST_F(ScrollableWidgetListTest, SetShrinksTheWindowToAShorterModel) {
    Build();
    TestList list(*behaviour, false);
    list.Set(Numbers(20), -1, -1, 0);
    Step();
    ScrollContentTo(500);

    // The old window, rows 9 to 15, lies wholly beyond the new model of three rows. Current index
    // 0 also brings the list back to its start.
    list.Set(Numbers(3), 0, -1, 0);
    Step();
    EXPECT_EQ(Shown(), Range(0, 2));
    // All three rows are in the window, so neither end has rows left for a spacer to replace.
    EXPECT_FALSE(list.End()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(list.Begin()->GetGameObject().ActiveSelf());
}

TEST_F(ScrollableWidgetListTest, PinnedRowShowsWhileTheOwnRowLiesBeyondTheFarEdge) {
    Build();
    // Without this padding the pinned row switches exactly where the end of the own row meets the
    // far edge of the view.
    behaviour->myPadding = 0;
    TestList list(*behaviour, true);
    ASSERT_NE(list.MyItem(), nullptr);
    auto* group = list.MyItem()->GetGameObject().GetComponent<Engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    auto* holder = &list.My()->GetGameObject();
    auto* pinnedShadow = holder->Find("myShadow");
    ASSERT_NE(pinnedShadow, nullptr);
    EXPECT_EQ(pinnedShadow->SiblingIndex(), 0);
    auto* pinnedCanvas = list.MyItem()->GetGameObject().GetComponent<Engine::Canvas>();
    ASSERT_NE(pinnedCanvas, nullptr);  // drawn just above the background's own order
    EXPECT_EQ(pinnedCanvas->SortingOrder(), 5);

    list.Set(Numbers(20), -1, 15, 0);
    // The index and the pinned widget's model are set at once, unlike the widgets of the window,
    // which wait for the next frame.
    EXPECT_EQ(list.MyItemIndex(), 15);
    EXPECT_EQ(list.MyItem()->model, 15);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);  // hidden until the window is laid out
    Step();

    // beyond = 40 + (50 * 15 - position - 300) + padding, position = content y - 5
    struct Case {
        const char* what;
        float contentPosition;
        bool shown;
        float scale;
        float shadowAlpha;  // share of the shadow's full alpha
    };
    // At 493 the position is 488, so 40 + 750 - 488 - 300 = 2 units lie beyond the edge. At 495
    // the result is 0, which still counts as shown, and at 496 it is -1, which hides the pinned
    // row.
    const Case cases[] = {
        {"far above: full scale and shadow", 0, true, 1.07F, 1},
        {"2 units beyond", 493, true, 1.04F, 0.2F},
        {"exactly at the edge", 495, true, 1, 0},
        {"1 unit inside", 496, false, 1, 0},
        {"scrolled out at the start", 1000, false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScrollContentTo(c.contentPosition);
        EXPECT_FLOAT_EQ(group->Alpha(), c.shown ? 1 : 0);
        // The holder moves to the end of its siblings while shown and back to the front when
        // hidden.
        EXPECT_EQ(holder->SiblingIndex(), c.shown ? static_cast<int>(holder->Parent()->ChildCount()) - 1 : 0);
        EXPECT_NEAR(list.MyItem()->GetGameObject().GetTransform().localScale.y, c.scale, 1e-5);
        EXPECT_NEAR(pinnedShadow->GetTransform().localScale.x, c.scale, 1e-5);
        const auto* shadowImage = pinnedShadow->GetComponent<Engine::Image>();
        // The shadow's full alpha is 0.5, so a share of 0.2 gives 0.1; the background takes the
        // share itself as its alpha.
        EXPECT_NEAR(shadowImage->GetColor().a, c.shown ? 0.5F * c.shadowAlpha : 0, 1e-5);
        EXPECT_NEAR(background->GetColor().a, c.shown ? c.shadowAlpha : 0, 1e-5);
        // Only the alpha may change; the background keeps the colour it was given.
        EXPECT_FLOAT_EQ(background->GetColor().b, 0.4F);
        const float grow = c.scale - 1;
        // The spacing goes from -8 at scale 1 to 0 at the full scale of 1.07. At 1.04 it is (1 - 4
        // / 7) * -8, about -3.43.
        EXPECT_NEAR(list.My()->GetGameObject().GetComponent<Engine::VerticalLayoutGroup>()->Spacing(),
                    (1 - grow / 0.07F) * -8, 1e-4);
        // Row 15 has a widget only in the three middle cases. At 0 the window ends at row 5, and
        // at 1000 it starts at row 19, so there is nothing to check.
        if (Row* own = list.GetWidget(15)) {  // the own row in the list gives way to the pinned one
            EXPECT_FLOAT_EQ(own->GetGameObject().GetTransform().localScale.x, c.shown ? 0 : 1);
        }
    }
}

TEST_F(ScrollableWidgetListTest, PinnedHolderSitsAtTheFarEdgeInLineWithTheContent) {
    // The padding is listed as left, right, top, bottom. Along the scroll axis it is the list's
    // leading 5 and then myPadding, 12. Across it, the holder takes over the nested content's 3
    // and 4, so that the pinned row lines up with the rows; the content's leading 30 is left out.
    struct Case {
        const char* what;
        ListTest::SceneOptions scene;
        Engine::Vector2 anchorMax;
        Engine::RectOffset padding;
    };
    // The nested content's own padding is {3, 4, 30, 0} (vertical) or {30, 0, 3, 4} (horizontal).
    const Case cases[] = {
        {"vertical", {}, {1, 0}, {0, 0, 5, 12}},
        {"vertical, container inside the content", {.nestedContainer = true}, {1, 0}, {3, 4, 5, 12}},
        {"horizontal, container inside the content", {.vertical = false, .nestedContainer = true}, {0, 1},
         {5, 12, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(c.scene);
        behaviour->myPadding = 12;
        TestList list(*behaviour, true);
        Engine::RectTransform* holder = list.My();
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->Name(), "my");
        EXPECT_EQ(holder->GetGameObject().Parent(), &scroll->Viewport()->GetGameObject());
        EXPECT_EQ(holder->AnchorMin(), (Engine::Vector2{0, 0}));
        EXPECT_EQ(holder->AnchorMax(), c.anchorMax);
        // Keeps a layout on the viewport from moving the holder away from its anchors.
        EXPECT_TRUE(holder->GetGameObject().GetComponent<Engine::LayoutElement>()->IgnoreLayout());
        const auto padding = holder->GetGameObject().GetComponent<Engine::HorizontalOrVerticalLayoutGroup>()->Padding();
        EXPECT_FLOAT_EQ(padding.left, c.padding.left);
        EXPECT_FLOAT_EQ(padding.right, c.padding.right);
        EXPECT_FLOAT_EQ(padding.top, c.padding.top);
        EXPECT_FLOAT_EQ(padding.bottom, c.padding.bottom);
        list.Dispose();
    }
}

TEST_F(ScrollableWidgetListTest, PinnedRowShowsEarlierByItsPadding) {
    Build();
    behaviour->myPadding = 20;
    TestList list(*behaviour, true);
    list.Set(Numbers(20), -1, 15, 0);
    Step();
    auto* group = list.MyItem()->GetGameObject().GetComponent<Engine::CanvasGroup>();

    // The position is 510, so 40 + 750 - 510 - 300 + 20 = 0 and the row is still shown. One unit
    // further gives -1. With no padding the limit would be 495, so the padding moves it by its own
    // 20 units.
    ScrollContentTo(515);  // the own row ends 20 units inside the window
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    ScrollContentTo(516);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
}

TEST_F(ScrollableWidgetListTest, OwnRowOutsideTheModelKeepsThePreviousOne) {
    Build();
    TestList list(*behaviour, true);
    list.Set(Numbers(20), -1, 15, 0);
    // Index 25 does not exist in a model of 20 rows, so the call leaves both the pinned index and
    // its widget as they were.
    list.Set(Numbers(20), -1, 25, 0);
    EXPECT_EQ(list.MyItemIndex(), 15);
    EXPECT_EQ(list.MyItem()->model, 15);
}

TEST_F(ScrollableWidgetListTest, HideWithoutResizeWaitsHalfASecond) {
    Build();
    TestList list(*behaviour, false);
    list.Set(Numbers(20), -1, -1, 0);
    Step();
    int calls = 0;
    std::size_t seen = 0;
    list.Hide(2, false, [&](const TestList::ModelList& model) {
        ++calls;
        seen = model->size();
    });

    // Stops just short of the half second; the next step brings the total to 0.55 and lets the
    // callback run.
    Step(0.45);
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(list.ItemSizes()[2], 40);
    Step(0.1);
    EXPECT_EQ(calls, 1);
    // The callback gets the whole model: the list itself does not take the hidden item out, that
    // is left to the caller.
    EXPECT_EQ(seen, 20U);
    EXPECT_EQ(list.RunningSequenceCount(), 0U);
}

TEST_F(ScrollableWidgetListTest, HideWithResizeShrinksTheItemAfterAPause) {
    Build();
    TestList list(*behaviour, false);
    auto model = Numbers(20);
    list.Set(model, -1, -1, 0);
    Step();
    bool removed = false;
    list.Hide(2, true, [&](const TestList::ModelList&) {
        removed = true;
        // The model is shortened before RemoveView, so that the list finds rows and sizes in step
        // when it refills the window.
        model->erase(model->begin() + 2);  // the owner drops the item and its view
        list.RemoveView(2);
    });

    // Still within the pause of 0.2 seconds that comes before the shrinking, so the size has not
    // changed.
    Step(0.15);
    EXPECT_FLOAT_EQ(list.ItemSizes()[2], 40);
    Step(0.2);  // 0.15 s into the 0.3 s shrink
    EXPECT_GT(list.ItemSizes()[2], 0);
    EXPECT_LT(list.ItemSizes()[2], 40);
    // The widget's height follows the stored size during the animation, so the rows below move up
    // smoothly.
    EXPECT_FLOAT_EQ(list.GetWidget(2)->GetGameObject().GetComponent<Engine::RectTransform>()->Height(),
                    list.ItemSizes()[2]);
    EXPECT_FALSE(removed);
    // The total is now 0.55 seconds, past the 0.2 of pause and the 0.3 of shrinking.
    Step(0.2);
    EXPECT_TRUE(removed);
    EXPECT_EQ(list.ItemSizes().size(), 19U);
    // Six rows fit at the start of the list, so row 6 moves up into the place that row 2 left.
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 3, 4, 5, 6}));
}

TEST_F(ScrollableWidgetListTest, RemoveViewOfAnItemWithoutWidgetOnlyDropsItsSize) {
    Build();
    TestList list(*behaviour, false);
    auto model = Numbers(20);
    list.Set(model, -1, -1, 0);
    Step();
    // Row 15 is far outside the window of rows 0 to 5, so there is no widget to give back.
    model->erase(model->begin() + 15);
    list.RemoveView(15);

    EXPECT_EQ(list.ItemSizes().size(), 19U);
    EXPECT_EQ(Shown(), Range(0, 5));
    // The content loses a row of 40 and its gap of 10, which the trailing spacer has to give up.
    EXPECT_FLOAT_EQ(content->Height(), kFullContent - 50);
}

TEST_F(ScrollableWidgetListTest, TemplateWithoutWidgetShowsNothing) {
    Build();
    // This template has a size but no Row component, so neither the list nor the pinned row can
    // make a widget from it.
    auto* plain = GameObject::Create("Plain", &container->GetGameObject());
    ListTest::AddRect(*plain, {200, 40});
    behaviour->item = plain;
    TestList list(*behaviour, true);
    list.Set(Numbers(5), 0, 2, 0);
    Step();

    EXPECT_EQ(list.View(), nullptr);
    EXPECT_EQ(list.MyItem(), nullptr);
    EXPECT_EQ(list.GetWidget(0), nullptr);
    std::size_t errors = 0;
    for (const auto& entry : log.OfType(Engine::LogType::Error)) {
        errors += entry.message == "[ScrollableWidgetList] [Constructor] there is no TWidget component in item";
    }
    // The error comes once, from the constructor; Set and the following frame must cope without
    // widgets and without repeating it.
    EXPECT_EQ(errors, 1U);
}

TEST_F(ScrollableWidgetListTest, ResetAndDispose) {
    Build();
    TestList list(*behaviour, true);
    list.Set(Numbers(20), -1, 3, 0);
    Step();
    ScrollContentTo(500);
    const auto shown = Shown();

    list.Reset();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.FirstVisibleItemIndex(), 0);
    EXPECT_EQ(list.MyItemIndex(), -1);
    EXPECT_TRUE(Shown().empty());
    // The predicate accepts every value, so an empty answer shows that no model is left to search.
    EXPECT_FALSE(list.Find([](const int&) { return true; }).has_value());

    // Reset leaves the list usable: a new Set fills it again. After Dispose, by contrast,
    // scrolling makes nothing.
    list.Set(Numbers(20), 0, -1, 0);
    Step();
    EXPECT_EQ(list.Find([](const int& value) { return value > 7; }), 8);
    // A Ref can still be asked once the widget is destroyed, which a plain pointer does not allow.
    Engine::Ref<Row> widget = list.GetWidget(0);
    list.Dispose();
    Step();
    EXPECT_TRUE(widget.Expired());
    ScrollContentTo(100);  // the scroll hook is gone: nothing is made again
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ScrollableWidgetListTest, PreferredSizeFollowsTheContentWithinBounds) {
    Build();
    behaviour->preferredSize = true;
    behaviour->minSize = 100;
    behaviour->maxSize = 250;
    TestList list(*behaviour, false);
    auto* rect = scrollObject->GetComponent<Engine::RectTransform>();

    // The view takes the length of its content, held between 100 and 250. One row gives 12 + 40 =
    // 52, three give 12 + 120 + 20 = 152, and twenty give 1002, which is cut to 250.
    list.Set(Numbers(1), -1, -1, 0);
    Step();
    EXPECT_FLOAT_EQ(rect->Height(), 100);  // 52 of content, raised to the minimum
    list.Set(Numbers(3), -1, -1, 0);
    Step();
    EXPECT_FLOAT_EQ(rect->Height(), 152);
    list.Set(Numbers(20), -1, -1, 0);
    Step();
    EXPECT_FLOAT_EQ(rect->Height(), 250);
}

TEST_F(ScrollableWidgetListTest, ResizeOfTheBehaviourRefillsTheWindow) {
    Build();
    TestList list(*behaviour, false);
    list.Set(Numbers(20), -1, -1, 0);
    Step();
    EXPECT_EQ(Shown(), Range(0, 5));

    // The far end moves from 295 to 495 units, which row 9 is the first to reach, so four more
    // rows appear without a scroll or a new Set.
    scrollObject->GetComponent<Engine::RectTransform>()->SetSizeDelta({200, 500});
    Step();
    EXPECT_EQ(Shown(), Range(0, 9));
}

TEST_F(ScrollableWidgetListTest, IndexedListTellsNewWidgetsTheirRank) {
    Build();
    IndexedScrollableWidgetList<int, Row> list(*behaviour);
    ASSERT_NE(list.MyItem(), nullptr);  // always with the pinned row
    // The values run against the index and differ from it, so a widget that was told its value in
    // place of its rank would fail.
    auto model = std::make_shared<std::vector<int>>(std::vector<int>{50, 40, 30, 20, 10, 5, 4, 3, 2, 1});
    list.Set(model, -1, 2, 0);
    Step();

    EXPECT_EQ(list.MyItem()->index, 2);
    EXPECT_EQ(list.MyItem()->model, 30);
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(list.GetWidget(i)->index, i);
    // The far end is now exactly 500, the limit of row 9, so the last row comes into view and must
    // be told its own rank, not one left from an earlier use.
    ScrollContentTo(205);
    EXPECT_EQ(list.GetWidget(9)->index, 9);
}

TEST_F(ScrollableWidgetListTest, TenThousandEntriesMakeOnlyTheVisibleWidgets) {
    Build();
    TestList list(*behaviour, false);
    list.Set(Numbers(10000), -1, -1, 0);
    Step();
    // Counts inactive rows too, so pooled copies and the template are included and each extra copy
    // would show.
    const auto rows = [] {
        std::size_t n = 0;
        for (GameObject* root : Engine::SceneManager::RootObjects()) n += root->GetComponentsInChildren<Row>(true).size();
        return n;
    };
    // template + the pre-filled pool of a full window and one more row (ceil(300 / 50) + 1)
    EXPECT_EQ(rows(), 1U + 7U);

    // These jumps land in windows that do not overlap, so all rows change each time. They must be
    // given back before new ones are taken, or the total would rise above 8.
    for (float position : {1000.0F, 250000.0F, 499000.0F, 123456.0F}) {
        ScrollContentTo(position);
        EXPECT_LE(list.View()->Count(), 7);
        EXPECT_EQ(rows(), 1U + 7U);
    }
    // The length covers all 10000 rows although at most seven of them have a widget; the spacers
    // supply the rest.
    EXPECT_FLOAT_EQ(content->Height(), 12 + 10000 * 40 + 9999 * 10);
}

}  // namespace
