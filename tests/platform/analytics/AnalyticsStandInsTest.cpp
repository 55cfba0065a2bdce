/*
 * Checks the Firebase and engine analytics classes: the dependency check that brings the default
 * app into being, and the recording of logged events. State is static and shared by the whole
 * process, so each test resets it first. The dependency check answers in a later frame and needs a
 * step, while logged events can be read back at once.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/routines/Task.h"
#include "platform/analytics/EngineAnalytics.h"
#include "platform/analytics/Firebase.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Platform::FirebaseApp;
using Platform::FirebaseDependencyStatus;

class FirebaseTest : public VarkoTest::EngineTest {
protected:
    FirebaseTest() {
        FirebaseApp::Reset();
        Platform::FirebaseAnalytics::Reset();
    }
    ~FirebaseTest() override {
        FirebaseApp::Reset();
        Platform::FirebaseAnalytics::Reset();
    }

    // Runs one whole check and returns its status. The result is read only after the step, once
    // the task has completed.
    FirebaseDependencyStatus Check() {
        auto task = FirebaseApp::CheckAndFixDependenciesAsync();
        EXPECT_FALSE(task.IsCompleted());  // never inside the call
        Step();
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }
};

TEST_F(FirebaseTest, DefaultAppExistsOnlyAfterAnAvailableCheck) {
    EXPECT_EQ(FirebaseApp::DefaultInstance(), nullptr);
    EXPECT_EQ(Check(), FirebaseDependencyStatus::Available);
    EXPECT_NE(FirebaseApp::DefaultInstance(), nullptr);

    // The check has passed, yet the instance can still be scripted to be missing, so a caller
    // cannot conclude from Available alone that it is there.
    FirebaseApp::ScriptMissingDefaultInstance(true);
    EXPECT_EQ(FirebaseApp::DefaultInstance(), nullptr);

    // Clears the earlier check and its script, so that the null instance below comes from the
    // failed status.
    FirebaseApp::Reset();
    FirebaseApp::ScriptDependencyStatus(FirebaseDependencyStatus::UnavailableUpdaterequired);
    EXPECT_EQ(Check(), FirebaseDependencyStatus::UnavailableUpdaterequired);
    EXPECT_EQ(Platform::ToString(FirebaseDependencyStatus::UnavailableUpdaterequired), "UnavailableUpdaterequired");
    EXPECT_EQ(FirebaseApp::DefaultInstance(), nullptr);
}

TEST_F(FirebaseTest, RecordsEventsInOrderWithinItsBound) {
    Platform::FirebaseAnalytics::LogEvent("revenue_event", {{"value", 1.99}, {"currency", std::string("USD")}});
    Platform::FirebaseAnalytics::LogEvent("revenue_ads");
    const auto& events = Platform::FirebaseAnalytics::ReceivedEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], (Platform::FirebaseEvent{"revenue_event", {{"value", 1.99}, {"currency", std::string("USD")}}}));
    EXPECT_EQ(events[1].name, "revenue_ads");

    // Two events are already held, so filling up to the bound again pushes out exactly those two
    // and e0 becomes the oldest. The reference taken above shows the change without being fetched
    // again.
    for (std::size_t i = 0; i < Platform::FirebaseAnalytics::kMaxRecordedEvents; ++i) {
        Platform::FirebaseAnalytics::LogEvent("e" + std::to_string(i));
    }
    EXPECT_EQ(events.size(), Platform::FirebaseAnalytics::kMaxRecordedEvents);
    EXPECT_EQ(events.front().name, "e0");
}

TEST(EngineAnalytics, RecordsCustomEventsAndKeepsOneUserId) {
    Platform::EngineAnalytics::Reset();
    EXPECT_EQ(Platform::EngineAnalytics::CustomEvent("app_loading_complete",
                                                     {{"loadingTime", 2.5}, {"quality", std::string("fast")}}),
              Platform::AnalyticsResult::Ok);
    ASSERT_EQ(Platform::EngineAnalytics::ReceivedEvents().size(), 1u);
    EXPECT_EQ(Platform::EngineAnalytics::ReceivedEvents()[0].name, "app_loading_complete");
    EXPECT_EQ(std::get<double>(Platform::EngineAnalytics::ReceivedEvents()[0].data.at("loadingTime")), 2.5);

    const std::string id = Platform::EngineAnalytics::UserId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(Platform::EngineAnalytics::UserId(), id);
    // Reset empties the events but keeps the user id, so code that needs a new id cannot get one
    // this way.
    Platform::EngineAnalytics::Reset();
    EXPECT_EQ(Platform::EngineAnalytics::UserId(), id);
    EXPECT_TRUE(Platform::EngineAnalytics::ReceivedEvents().empty());
}

}  // namespace
