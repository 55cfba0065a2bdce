/*
 * Drives the smoothed clocks and the server clock with instants counted from one fixed start, so
 * no case sleeps or reads the real time. A server report moves the estimate at once, while a
 * smoothed clock closes the gap a little with each step. The TimeInterpolator cases pin the
 * arithmetic of a single clock, and the TimeContext cases pin how Reset, Update and Tick act on
 * game, system and server time together. A last case checks the conversion of wall ticks.
 */
#include <chrono>
#include <cstdint>

#include <gtest/gtest.h>

#include "server/facade/TimeContext.h"
#include "server/facade/TimeInterpolator.h"

namespace BrisenKovald::Server {
namespace {

using std::chrono::milliseconds;

const LocalTime kStart = LocalTime{} + std::chrono::hours(24 * 365 * 50);

TEST(TimeInterpolator, CalcCorrectionFollowsLagBands) {
    struct Case {
        std::int64_t lag;
        std::int64_t correction;
    };
    // From 50 up the correction is lag / 50, from 6 to 49 a flat 5, and from 0 to 5 nothing.
    // Negative lags divide with truncation, so -149 gives -2, but -1 to -49 still give -1 instead
    // of 0.
    const Case cases[] = {
        {100, 2}, {50, 1}, {49, 5}, {6, 5}, {5, 0}, {0, 0}, {-1, -1},
        {-49, -1}, {-50, -1}, {-100, -2}, {-149, -2}, {149, 2}, {1000, 20},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeInterpolator::CalcCorrection(c.lag), c.correction) << "lag " << c.lag;
    }
}

TEST(TimeInterpolator, ShortStepsAddUpUntilFiveMilliseconds) {
    TimeInterpolator clock(kStart);
    clock.Reset(1000, kStart);
    // A step under 5 ms is left pending, not dropped: the next Update measures all 6 ms since
    // Reset and lands on 1006, not 1003.
    clock.Update(kStart + milliseconds(3));
    EXPECT_EQ(clock.Time(), 1000);
    clock.Update(kStart + milliseconds(6));
    EXPECT_EQ(clock.Time(), 1006);
    EXPECT_EQ(clock.CurrentTime(kStart + milliseconds(6)), 1006);
}

TEST(TimeInterpolator, BehindClockCatchesUpByTwoPercentOfLargeLag) {
    TimeInterpolator clock(kStart);
    clock.Reset(0, kStart);
    clock.ApplyServerTime(1000, kStart, kStart);  // server 1000 ms ahead of the local clock
    clock.Update(kStart + milliseconds(33));
    EXPECT_EQ(clock.Time(), 53);  // 33 + 1000 / 50
    const LocalTime now = kStart + milliseconds(33);
    EXPECT_EQ(clock.CurrentTime(now), 1033);
    // Both clocks gain the 33 ms, so the gap shrinks by the correction alone: 1000 - 20 = 980.
    EXPECT_EQ(clock.CurrentTime(now) - clock.Time(), 980);
}

TEST(TimeInterpolator, AheadClockStandsStillWhenCorrectionEatsTheStep) {
    TimeInterpolator clock(kStart);
    clock.Reset(5000, kStart);
    clock.ApplyServerTime(4000, kStart, kStart);  // local clock 1000 ms ahead of the server
    clock.Update(kStart + milliseconds(16));
    EXPECT_EQ(clock.Time(), 5000);  // 16 - 20 < 0: never backward
    // The estimate keeps running while the local clock waits, so the lead falls from 1000 to 984.
    EXPECT_EQ(clock.CurrentTime(kStart + milliseconds(16)), 4016);
}

TEST(TimeInterpolator, ServerTimeCountsTimeSinceReceipt) {
    TimeInterpolator clock(kStart);
    clock.Reset(0, kStart);
    const LocalTime received = kStart + milliseconds(10);
    const LocalTime applied = received + milliseconds(1500);
    clock.ApplyServerTime(7000, received, applied);
    EXPECT_EQ(clock.CurrentTime(applied), 8500);
}

TEST(TimeInterpolator, ElapsedTimeTruncatesTowardZero) {
    TimeInterpolator clock(kStart);
    clock.Reset(0, kStart);
    // Rounding would give 6. The case also shows that a step of exactly 5 ms is already applied.
    clock.Update(kStart + std::chrono::microseconds(5999));  // 5.999 ms counts as 5
    EXPECT_EQ(clock.Time(), 5);
}

TEST(TimeContext, BeforeFirstResetOnlyServerTimeMoves) {
    TimeContext context(kStart);
    context.Tick(kStart + milliseconds(250));
    EXPECT_FALSE(context.Initialized());
    EXPECT_EQ(context.SystemTime(), 0);
    EXPECT_EQ(context.GameTime(), 0);
    EXPECT_EQ(context.ServerTime(), 250);
}

TEST(TimeContext, ResetSetsSmoothedClocksAndServerClockRunsAhead) {
    TimeContext context(kStart);
    const LocalTime received = kStart + milliseconds(100);
    const LocalTime now = received + milliseconds(40);
    // The smoothed clocks take the reported values as they are; only the server clock adds the
    // wait between receipt and now.
    context.Reset(5000, 90000, received, now);
    EXPECT_TRUE(context.Initialized());
    EXPECT_EQ(context.GameTime(), 5000);
    EXPECT_EQ(context.SystemTime(), 90000);
    EXPECT_EQ(context.ServerTime(), 90040);  // the 40 ms since receipt
}

TEST(TimeContext, ServerTimeJumpsToReportWhileSystemTimeConverges) {
    TimeContext context(kStart);
    context.Reset(0, 10000, kStart, kStart);
    LocalTime now = kStart + milliseconds(33);
    context.Tick(now);
    EXPECT_EQ(context.SystemTime(), 10033);

    // The server reports a clock 1000 ms further on than ours.
    context.Update(1033, 11033, now, now);
    EXPECT_EQ(context.ServerTime(), 11033);
    EXPECT_EQ(context.SystemTime(), 10033);
    EXPECT_EQ(context.GameTime(), 33);

    std::int64_t previous = context.SystemTime();
    // The gap of 1000 closes by lag / 50 a frame, then by 5 a frame below 50, which takes fewer
    // than 200 frames; 300 leave a margin.
    for (int frame = 0; frame < 300; ++frame) {
        now += milliseconds(33);
        context.Tick(now);
        EXPECT_GE(context.SystemTime(), previous);
        previous = context.SystemTime();
    }
    // Converged to within the small-lag band.
    EXPECT_LE(context.ServerTime() - context.SystemTime(), 5);
    EXPECT_GE(context.ServerTime() - context.SystemTime(), 0);
}

TEST(TimeContext, LaterResetJumpsBackward) {
    TimeContext context(kStart);
    context.Reset(50000, 50000, kStart, kStart);
    context.Tick(kStart + milliseconds(1000));
    // The clocks stood at 51000. Reset is exempt from the rule that smoothed time does not run
    // backward.
    context.Reset(100, 200, kStart + milliseconds(1000), kStart + milliseconds(1000));
    EXPECT_EQ(context.GameTime(), 100);
    EXPECT_EQ(context.SystemTime(), 200);
}

}  // namespace
}  // namespace BrisenKovald::Server

namespace BrisenKovald::Server {
namespace {

TEST(LocalTime, WallTicksRoundTrip) {
    const std::int64_t ticks = 639000000000000000LL;  // in the 2020s
    EXPECT_EQ(ToWallTicks(FromWallTicks(ticks)), ticks);
    // Ten thousand ticks make a millisecond, so 159999 ticks are 15.9999 ms and count as 15.
    EXPECT_EQ(ElapsedMilliseconds(FromWallTicks(ticks), FromWallTicks(ticks + 15 * 10000 + 9999)), 15);
}

}  // namespace
}  // namespace BrisenKovald::Server
