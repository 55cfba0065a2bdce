/*
 * Checks how loading times are measured, sorted into quality ranges and sent as analytics events.
 * Most tests give the tracker a hand-set clock, network state and graphics scale, and collect its
 * events in a vector instead of sending them. The last test uses the default constructor, so the
 * tracker reads global engine state and sends to the engine analytics, and that state has to be
 * reset afterwards.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/SystemInfo.h"
#include "platform/analytics/EngineAnalytics.h"

#include "assets/loading/LoadingTimeTracker.h"

namespace {

using Varko::Util::LoadingTimeTracker;
using Varko::Util::NetworkReachability;

struct Sent {
    std::string name;
    LoadingTimeTracker::EventData data;
};

class LoadingTimeTrackerTest : public ::testing::Test {
protected:
    // The callbacks read the fixture's fields when they are called, so a test can change the time
    // or network after creating the tracker. They capture this, which means the tracker must not
    // outlive the fixture.
    LoadingTimeTracker MakeTracker() {
        return LoadingTimeTracker({[this] { return now; }, [this] { return reachability; }, [] { return 3; },
                                   [this](const std::string& name, const LoadingTimeTracker::EventData& data) {
                                       sent.push_back({name, data});
                                   }});
    }
    // Scans the key and value pairs in order. An absent key gives a readable marker instead of an
    // exception, but a key whose value is not a string makes std::get throw.
    static std::string Text(const Sent& event, const std::string& key) {
        for (const auto& [k, v] : event.data) {
            if (k == key) return std::get<std::string>(v);
        }
        return "<missing>";
    }

    float now = 0;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::vector<Sent> sent;
};

TEST_F(LoadingTimeTrackerTest, AppLoadingReportsTimeQualityScaleAndNetwork) {
    auto tracker = MakeTracker();
    now = 2;
    tracker.AppLoadingStarted();
    // The clock runs from 2 to 33, so the loading time is 31 s and falls in the open range above
    // 30.
    now = 33;
    tracker.AppLoadingComplete();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].name, "app_loading_complete");
    // The position of the entries is part of this check: the time is read at index 0 and the
    // graphics scale at index 2.
    ASSERT_EQ(sent[0].data.size(), 4U);
    EXPECT_EQ(sent[0].data[0].first, "loadingTime");
    EXPECT_FLOAT_EQ(std::get<float>(sent[0].data[0].second), 31.0F);
    EXPECT_EQ(Text(sent[0], "quality"), "range_30_inf");
    EXPECT_EQ(std::get<int>(sent[0].data[2].second), 3);
    EXPECT_EQ(Text(sent[0], "network"), "wifi");
}

TEST_F(LoadingTimeTrackerTest, CachedBundlesSendNothing) {
    auto tracker = MakeTracker();
    // A bundle started as cached is not timed, so its completion finds nothing to report. A
    // completion without a start is ignored in the same way.
    tracker.BundleLoadingStarted("base", true);
    tracker.BundleLoadingCompleted("base");
    tracker.BundleLoadingCompleted("never-started");
    EXPECT_TRUE(sent.empty());
}

TEST_F(LoadingTimeTrackerTest, BundleLoadingReportsOncePerStart) {
    auto tracker = MakeTracker();
    reachability = NetworkReachability::ReachableViaCarrierDataNetwork;
    now = 10;
    tracker.BundleLoadingStarted("loc1", false);
    now = 15;
    tracker.BundleLoadingCompleted("loc1");
    // The first completion uses up the start, so a repeated one sends nothing. The elapsed 15 - 10
    // = 5 s also sits exactly on a lower bound, which belongs to the higher range.
    tracker.BundleLoadingCompleted("loc1");
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].name, "bundle_loading_complete");
    EXPECT_EQ(Text(sent[0], "bundleName"), "loc1");
    EXPECT_EQ(Text(sent[0], "quality"), "range_5_10");
    EXPECT_EQ(Text(sent[0], "network"), "mobile");
}

TEST(LoadingTimeTracker, QualityRangeBoundaries) {
    // Each number is an inclusive lower bound, and the highest bound not above the time wins. A
    // negative time lies below all of them, and NaN compares false with each, so both end as
    // Unknown.
    const LoadingTimeTracker::QualityRange bundle{{"range_0_5", 0}, {"range_5_10", 5}, {"range_10_15", 10}, {"range_15_inf", 15}};
    EXPECT_EQ(LoadingTimeTracker::SelectQualityRange(bundle, 5.0F), "range_5_10");
    EXPECT_EQ(LoadingTimeTracker::SelectQualityRange(bundle, 4.99F), "range_0_5");
    EXPECT_EQ(LoadingTimeTracker::SelectQualityRange(bundle, 0.0F), "range_0_5");
    EXPECT_EQ(LoadingTimeTracker::SelectQualityRange(bundle, -1.0F), "Unknown");
    EXPECT_EQ(LoadingTimeTracker::SelectQualityRange(bundle, std::numeric_limits<float>::quiet_NaN()), "Unknown");
}

TEST(LoadingTimeTracker, WithoutAnEnvironmentItReadsTheDeviceAndSendsToTheEngineAnalytics) {
    Engine::SystemInfo::Current().internetReachability = Engine::NetworkReachability::NotReachable;
    EXPECT_EQ(LoadingTimeTracker().NetworkType(), "unavailable");
    Engine::SystemInfo::Current().internetReachability = Engine::NetworkReachability::ReachableViaCarrierDataNetwork;
    // Events left by an earlier test in the same process would break the count of one below.
    Platform::EngineAnalytics::Reset();
    LoadingTimeTracker tracker;
    tracker.AppLoadingStarted();
    tracker.AppLoadingComplete();
    ASSERT_EQ(Platform::EngineAnalytics::ReceivedEvents().size(), 1u);
    const auto& event = Platform::EngineAnalytics::ReceivedEvents().front();
    EXPECT_EQ(event.name, "app_loading_complete");
    EXPECT_EQ(std::get<std::string>(event.data.at("network")), "mobile");
    EXPECT_EQ(std::get<std::string>(event.data.at("quality")), "range_0_10");
    // The scale goes in as an int but is held by the engine analytics as a 64-bit integer, so
    // std::get must ask for that type.
    EXPECT_EQ(std::get<std::int64_t>(event.data.at("graphicsScale")), 0);
    Platform::EngineAnalytics::Reset();
    Engine::SystemInfo::Reset();
}

}  // namespace
