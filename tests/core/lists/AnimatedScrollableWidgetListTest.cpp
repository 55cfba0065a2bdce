#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/lists/AnimatedScrollableWidgetList.h"
#include "tests/core/lists/ListTestScene.h"

using ListTest::Row;
using Varko::Framework::AnimatedScrollableWidgetList;
namespace Detail = Varko::Framework::Detail;

namespace {

/// Opens the steps of the animation.
class TestList : public AnimatedScrollableWidgetList<int, Row> {
public:
    using AnimatedScrollableWidgetList::AnimatedScrollableWidgetList;
    using AnimatedScrollableWidgetList::GetScrollOffset;
    using AnimatedScrollableWidgetList::SetAnimationProgress;
};

class AnimatedListTest : public ListTest::ScrollListTest {
protected:
    AnimatedListTest() {
        Build();
        list = std::make_unique<TestList>(*behaviour);
        list->Set(Numbers(20), -1, -1, 0);
        Step();
    }
    ~AnimatedListTest() override { list.reset(); }

    /// Prepares the move and lays it out (the queued step runs at the next frame).
    void Prepare(int current, int from) {
        list->PrepareForAnimation(Numbers(20), current, from);
        Step();
    }
    [[nodiscard]] int Effects() const {
        int n = 0;
        for (int i = 0; i < 20; ++i) {
            if (Row* widget = list->GetWidget(i)) n += widget->effects;
        }
        return n;
    }

    std::unique_ptr<TestList> list;
};

TEST(AnimatedScrollableWidgetList, MoveDurationIsClamped) {
    struct Case {
        int places;
        float seconds;
    };
    for (const Case c : {Case{1, 0.75F}, Case{3, 0.75F}, Case{4, 1.0F}, Case{5, 1.25F}, Case{7, 1.75F},
                         Case{12, 1.75F}, Case{-5, 1.25F}}) {
        EXPECT_FLOAT_EQ(Detail::MoveDuration(c.places), c.seconds) << c.places << " places";
    }
}

TEST(AnimatedScrollableWidgetList, PassingRankRoundsHalfToEven) {
    struct Case {
        int from;
        int to;
        float progress;
        int rank;
    };
    for (const Case c : {Case{2, 6, 0.5F, 4}, Case{0, 1, 0.5F, 0}, Case{1, 2, 0.5F, 2}, Case{0, 3, 0.5F, 2},
                         Case{3, 0, 0.5F, 2}, Case{0, 5, 0.5F, 2}, Case{2, 6, 1.5F, 6}, Case{2, 6, -1, 2},
                         Case{9, 1, 0.3F, 7}}) {
        EXPECT_EQ(Detail::PassingRank(c.from, c.to, c.progress), c.rank)
            << c.from << " -> " << c.to << " at " << c.progress;
    }
}

TEST_F(AnimatedListTest, InPlaceEntryOnlyPlaysItsOwnAnimation) {
    Prepare(5, 5);
    ASSERT_NE(list->AnimatedItem(), nullptr);
    Row& floating = *list->AnimatedItem();
    EXPECT_TRUE(list->Animated()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(list->AnimatedFrom()->GetGameObject().ActiveSelf());  // no gap
    EXPECT_EQ(floating.model, 5);
    ASSERT_EQ(floating.animations.size(), 1U);
    EXPECT_EQ(floating.animations[0].rank, 5);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1 - list->GetScrollOffset(5, 0.5F), 1e-4);  // centred

    list->Animate();
    Step(0.05);  // the animation starts at this frame
    Step(0.1);
    EXPECT_EQ(floating.animations.size(), 1U);  // 0.2 s wait
    Step(0.1);
    Step(0.5);
    Step(0.45);  // 1.2 s: the last step of the second
    EXPECT_TRUE(list->Animated()->GetGameObject().ActiveSelf());
    Step(0.1);
    EXPECT_FALSE(list->Animated()->GetGameObject().ActiveSelf());
    EXPECT_EQ(list->AnimatedItemIndex(), -1);
    EXPECT_EQ(list->AnimatedFromItemIndex(), -1);

    float last = -1;
    for (std::size_t i = 1; i < floating.animations.size(); ++i) {
        EXPECT_EQ(floating.animations[i].rank, 5);
        EXPECT_GE(floating.animations[i].progress, last);
        last = floating.animations[i].progress;
    }
    EXPECT_FLOAT_EQ(last, 1);
    EXPECT_EQ(Effects(), 0);
}

TEST_F(AnimatedListTest, MoveLastsByItsLengthAndLandsWithTheEffect) {
    struct Case {
        int from;
        int to;
        float duration;
    };
    for (const Case c : {Case{7, 5, 0.75F}, Case{10, 5, 1.25F}, Case{3, 12, 1.75F}}) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        Prepare(c.to, c.from);
        list->Animate();
        // The sequence runs on a sine-out curve: its time s is reached at wall time
        // total * asin(s / total) * 2 / pi.
        const double total = 0.2 + 0.25 + c.duration + 0.15;
        const double landing = 0.2 + 0.25 + c.duration + 0.11;
        const double landingWall = total * std::asin(landing / total) * 2 / std::numbers::pi;
        const double frame = 1.0 / 60;
        double elapsed = 0;
        double landedAt = -1;
        double endedAt = -1;
        while (elapsed < total + 0.5) {
            Step(frame);
            elapsed += frame;
            if (landedAt < 0 && Effects() > 0) landedAt = elapsed;
            if (endedAt < 0 && !list->Animated()->GetGameObject().ActiveSelf()) endedAt = elapsed;
        }
        // The first frame only starts the animation, so it counts one frame less.
        EXPECT_NEAR(landedAt - frame, landingWall, frame + 1e-6);
        EXPECT_NEAR(endedAt - frame, total, frame + 1e-6);
        EXPECT_EQ(Effects(), 1);
        EXPECT_EQ(list->AnimatedItemIndex(), -1);
        EXPECT_FALSE(list->AnimatedFrom()->GetGameObject().ActiveSelf());
        Row* landed = list->GetWidget(c.to);
        ASSERT_NE(landed, nullptr);
        EXPECT_EQ(landed->effects, 1);
        EXPECT_FLOAT_EQ(landed->GetGameObject().GetTransform().localScale.x, 1);
        EXPECT_FLOAT_EQ(landed->GetGameObject().GetComponent<Engine::RectTransform>()->Height(), 40);
        EXPECT_FLOAT_EQ(list->ItemSizes()[static_cast<std::size_t>(c.to)], 40);
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1 - list->GetScrollOffset(c.to, 0.5F), 1e-3);
        landed->effects = 0;
    }
}

TEST_F(AnimatedListTest, PassedRowsShowTheirNewRankAndTheOthersTheirOld) {
    struct Case {
        const char* what;
        int from;
        int to;
        std::vector<int> shownRanks;  // of items 0 .. 9 at half the move (passing rank 5)
    };
    const Case cases[] = {
        {"move down from 2 to 8", 2, 8, {0, 1, 2, 3, 4, 6, 7, 8, 8, 9}},
        {"move up from 8 to 2", 8, 2, {0, 1, 2, 2, 3, 4, 6, 7, 8, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prepare(c.to, c.from);
        ScrollContentTo(0);  // items 0 .. 5 in sight
        ScrollContentTo(100);  // and 2 .. 7
        list->SetAnimationProgress(0.5F);
        int checked = 0;
        for (int i = 0; i < 10; ++i) {
            if (Row* widget = list->GetWidget(i)) {
                EXPECT_EQ(widget->index, c.shownRanks[static_cast<std::size_t>(i)]) << i;
                ++checked;
            }
        }
        EXPECT_GE(checked, 5);
        EXPECT_FLOAT_EQ(list->ItemSizes()[static_cast<std::size_t>(c.to)], 20);  // the new place half open
        EXPECT_FLOAT_EQ(list->AnimatedFrom()->Height(), 20);                     // the gap half closed
    }
}

TEST_F(AnimatedListTest, StartPlaceDependsOnTheLengthOfTheMove) {
    struct Case {
        const char* what;
        int from;
        int to;
        int scrolledItem;
        float pos;
    };
    const Case cases[] = {
        {"a near move centres the new place", 6, 5, 5, 0.5F},
        {"a far move up shows the old place at the window's end", 15, 5, 15, 1},
        {"a far move down shows the old place at the window's start", 2, 12, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prepare(c.to, c.from);
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1 - list->GetScrollOffset(c.scrolledItem, c.pos), 1e-4);
        EXPECT_TRUE(list->AnimatedFrom()->GetGameObject().ActiveSelf());
        // The floating copy starts over the gap, drawn over the rows.
        EXPECT_FLOAT_EQ(list->Animated()->LocalPosition().y, list->AnimatedFrom()->LocalPosition().y + 5);
        EXPECT_EQ(list->Animated()->GetGameObject().SiblingIndex(),
                  static_cast<int>(container->GetGameObject().ChildCount()) - 1);
        // The gap sits right after the row now just before the old place.
        const int before = c.from < c.to ? c.from - 1 : c.from;
        Row* row = list->GetWidget(before);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(list->AnimatedFrom()->GetGameObject().SiblingIndex(), row->GetGameObject().SiblingIndex() + 1);
        if (Row* slot = list->GetWidget(c.to)) {
            EXPECT_FLOAT_EQ(slot->GetGameObject().GetTransform().localScale.x, 0);
        }
    }
}

TEST_F(AnimatedListTest, KilledMoveDoesNotLand) {
    Prepare(5, 12);
    list->Animate();
    Step(0.05);
    Step(0.6);
    EXPECT_EQ(list->RunningSequenceCount(), 1U);

    Prepare(5, 5);  // a new preparation kills the running move
    EXPECT_EQ(list->RunningSequenceCount(), 0U);
    for (int i = 0; i < 90; ++i) Step();
    EXPECT_EQ(Effects(), 0);
    EXPECT_TRUE(list->Animated()->GetGameObject().ActiveSelf());  // still prepared: nothing ended it

    list->Animate();
    Step();
    list->ScrollTo(0, 0, 0.2F);  // so does a tweened scroll
    EXPECT_EQ(list->RunningSequenceCount(), 1U);
    for (int i = 0; i < 60; ++i) Step();
    EXPECT_EQ(list->AnimatedItemIndex(), 5);  // the in-place sequence never ended
}

TEST_F(AnimatedListTest, CurrentIndexOutsideTheModelPreparesNothing) {
    ScrollContentTo(400);
    Prepare(25, 3);
    EXPECT_EQ(list->AnimatedItemIndex(), -1);
    EXPECT_FALSE(list->Animated()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(list->AnimatedFrom()->GetGameObject().ActiveSelf());
    EXPECT_NEAR(content->LocalPosition().y, 0, 1e-4);  // item 0 centred: the start

    list->Animate();
    Step();
    EXPECT_EQ(list->RunningSequenceCount(), 0U);
}

TEST_F(AnimatedListTest, OldIndexOutsideTheModelIsTheLastPlace) {
    Prepare(3, 99);
    EXPECT_EQ(list->AnimatedItemIndex(), 3);
    EXPECT_EQ(list->AnimatedFromItemIndex(), 19);
    EXPECT_EQ(list->MyItemIndex(), 3);
    EXPECT_EQ(list->MyItem()->model, 3);
    EXPECT_FLOAT_EQ(list->ItemSizes()[3], 0);  // the new place opens from nothing
}

}  // namespace
