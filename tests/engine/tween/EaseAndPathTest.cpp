/*
 * Checks the numeric side of tweening: the ease curves, the Catmull-Rom path, and tweens that move
 * a value along a path. Curves and paths are evaluated directly at chosen progress values. The
 * path tweens are driven through a TweenManager with hand-picked time steps, and use a linear ease
 * so that a share of the time equals a share of the path.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace {

using Engine::Ease;
using Engine::EaseEvaluate;
using Engine::Vector3;

// Kept by hand: a new ease is covered by the end-point test only once it is listed here.
const Ease kAllEases[] = {
    Ease::Linear,     Ease::InSine,     Ease::OutSine,      Ease::InOutSine, Ease::InQuad,     Ease::OutQuad,
    Ease::InOutQuad,  Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InBack,     Ease::OutBack,      Ease::InOutBack, Ease::InElastic,  Ease::OutElastic,
    Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,    Ease::InOutBounce,
};

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (const Ease ease : kAllEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_EQ(EaseEvaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(EaseEvaluate(ease, 1.0f), 1.0f);
        // Progress outside 0 to 1 is clamped, also for the curves that overshoot inside the range.
        EXPECT_EQ(EaseEvaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(EaseEvaluate(ease, 1.5f), 1.0f);
        // the curves are continuous at their ends
        EXPECT_NEAR(EaseEvaluate(ease, 0.0001f), 0.0f, 0.01f);
        // The exact ends may be special cases in the code, so points just inside them are tested
        // too; a jump there would show up as more than 0.01.
        EXPECT_NEAR(EaseEvaluate(ease, 0.9999f), 1.0f, 0.01f);
    }
}

TEST(Ease, CurvesHaveTheirShape) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The values follow from the formulas: OutSine at 1/3 is sin(30°) = 0.5, InSine at 2/3 is 1 -
    // cos(60°) = 0.5, and InOutQuad at 0.25 is 2 * 0.25² = 0.125. OutBounce first touches 1 at
    // 1/2.75, long before its end.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},    {Ease::OutCubic, 0.5f, 0.875f},  {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},  {Ease::OutSine, 1.0f / 3, 0.5f}, {Ease::InSine, 2.0f / 3, 0.5f},
        {Ease::InOutSine, 0.5f, 0.5f},    {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InOutQuart, 0.5f, 0.5f},   {Ease::InOutBack, 0.5f, 0.5f},   {Ease::InOutElastic, 0.5f, 0.5f},
        {Ease::InOutBounce, 0.5f, 0.5f},  {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EaseEvaluate(c.ease, c.t), c.expected, 1e-5f);
    }
    EXPECT_LT(EaseEvaluate(Ease::InBack, 0.2f), 0.0f);  // pulls back first
    EXPECT_GT(EaseEvaluate(Ease::OutBack, 0.8f), 1.0f);  // overshoots last
    EXPECT_GT(EaseEvaluate(Ease::OutElastic, 0.1f), 1.0f);
}

TEST(CatmullRomPath, PassesThroughItsPointsAtConstantSpeed) {
    const Engine::CatmullRomPath<Vector3> path({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, 10);
    const Vector3 start = path.Evaluate(0.0f);
    const Vector3 middle = path.Evaluate(0.5f);  // the curve is symmetric about its middle point
    const Vector3 end = path.Evaluate(1.0f);
    EXPECT_EQ(start, (Vector3{0, 0, 0}));
    EXPECT_NEAR(middle.x, 1.0f, 1e-4f);
    EXPECT_NEAR(middle.y, 1.0f, 1e-4f);
    EXPECT_NEAR(end.x, 2.0f, 1e-5f);
    EXPECT_NEAR(end.y, 0.0f, 1e-5f);
    // Each of the two chords is sqrt(2) long, about 2.828 together; the 0.01 allows for an
    // approximated length.
    EXPECT_GT(path.Length(), 2.0f * std::sqrt(2.0f) - 0.01f);  // longer than the chords

    // equal shares of progress cover (nearly) equal lengths
    const Vector3 quarter = path.Evaluate(0.25f);
    const Vector3 threeQuarters = path.Evaluate(0.75f);
    // The points at 0.25 and 0.75 mirror each other about x = 1, so their x values add up to 2 and
    // their heights match.
    EXPECT_NEAR(quarter.x + threeQuarters.x, 2.0f, 1e-3f);
    EXPECT_NEAR(quarter.y, threeQuarters.y, 1e-3f);

    const Engine::CatmullRomPath<Vector3> line({{0, 0, 0}, {4, 0, 0}}, 10);
    EXPECT_NEAR(line.Evaluate(0.25f).x, 1.0f, 1e-4f);
    const Engine::CatmullRomPath<Engine::Vector2> flat({{0, 0}, {0, 2}, {0, 4}}, 10);  // no operators needed
    EXPECT_NEAR(flat.Evaluate(0.75f).y, 3.0f, 1e-4f);
    // A single point gives a path of no length, which must yield that point and not a division by
    // zero.
    const Engine::CatmullRomPath<Vector3> point({{3, 3, 3}}, 10);
    EXPECT_EQ(point.Evaluate(0.5f), (Vector3{3, 3, 3}));
}

TEST(PathTween, MovesFromTheStartThroughTheWaypoints) {
    Engine::TweenManager manager;
    Vector3 position{0, 0, 0};
    std::vector<Vector3> seen;
    // The waypoints leave out the start; it comes from the getter, so the path runs through (0,0),
    // (1,1) and (2,0).
    auto tween = manager.Path([&] { return position; }, [&](Vector3 p) { position = p; },
                              std::vector<Vector3>{{1, 1, 0}, {2, 0, 0}}, 1.0f);
    tween->SetEase(Ease::Linear);
    position = {0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        manager.Update(0.25f, 0.25f);
        seen.push_back(position);
    }
    // The second step ends at 0.5 s, half the path, which is the middle waypoint; the fourth ends
    // at 1 s, on the last one.
    EXPECT_NEAR(seen[1].x, 1.0f, 1e-4f);
    EXPECT_NEAR(seen[1].y, 1.0f, 1e-4f);
    EXPECT_NEAR(seen[3].x, 2.0f, 1e-5f);
    EXPECT_NEAR(seen[3].y, 0.0f, 1e-5f);
    EXPECT_FALSE(tween->IsActive());
}

TEST(PathTween, ALinearPathRunsStraightBetweenItsPoints) {
    Engine::TweenManager manager;
    Vector3 position{0, 0, 0};
    auto tween = manager.Path([&] { return position; }, [&](Vector3 p) { position = p; },
                              std::vector<Vector3>{{1, 1, 0}, {2, 0, 0}}, 1.0f, 10, Engine::PathType::Linear);
    tween->SetEase(Ease::Linear);
    // Both legs are equally long, so an eighth of the whole path is a quarter of the first leg, at
    // (0.25, 0.25).
    manager.Update(0.125f, 0.125f);
    // A quarter of the way along the first leg: on the straight line, where a curve would bow.
    EXPECT_NEAR(position.x, 0.25f, 1e-4f);
    EXPECT_NEAR(position.y, 0.25f, 1e-4f);
    manager.Update(0.875f, 0.875f);
    EXPECT_NEAR(position.x, 2.0f, 1e-5f);
    EXPECT_NEAR(position.y, 0.0f, 1e-5f);
}

}  // namespace
