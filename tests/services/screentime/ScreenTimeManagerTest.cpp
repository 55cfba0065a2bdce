/*
 * Exercises ScreenTimeManager over a controllable clock, in-memory preferences and an event probe.
 * Time collected per metric is written to the preferences on focus loss and read back when a
 * manager is constructed. OnGameStarted then either continues the stored session or reports it and
 * starts again from zero, depending on how long ago it was stored. A test therefore prepares the
 * preferences before Make, applies the client configuration next, and calls OnGameStarted last.
 */
#include "services/screentime/ScreenTimeManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/client/ServerClient.h"
#include "core/config/ClientConfig.h"
#include "services/screentime/ILocationProgress.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/storage/StoredSettings.h"
#include "platform/analytics/EngineAnalytics.h"
#include "server/facade/Server.h"
#include "tests/server/facade/FakeConnection.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/services/EventsProbe.h"

namespace {

using Varko::Framework::GameTimeMetric;
using Varko::Framework::ScreenTimeManager;

// Location 2 with the name Rome is what gives the located events their 2_Rome ending.
class FixedLocations final : public Varko::Framework::ILocationProgress {
public:
    std::int32_t LastLocation() const override { return 2; }
    std::int32_t ActiveLocation() const override { return 2; }
    std::string GetLocationName(std::int32_t id) const override { return id == 2 ? "Rome" : ""; }
};

class ScreenTimeManagerTest : public VarkoTest::EngineTest {
protected:
    // The engine analytics record is shared by the whole process, so events sent by an earlier
    // test must go before this one counts its own.
    ScreenTimeManagerTest() { Platform::EngineAnalytics::Reset(); }

    // Each call gives a new manager over the same preferences, which lets a second call stand for
    // the next launch of the game.
    std::unique_ptr<ScreenTimeManager> Make() {
        return std::make_unique<ScreenTimeManager>(client, locations, probe.events, prefs);
    }
    // The section has to be a complete JSON value, because it is pasted unquoted behind the
    // timeMetricConfig key.
    static std::shared_ptr<const Varko::Client::ClientConfig> Config(const std::string& section) {
        return std::make_shared<const Varko::Client::ClientConfig>(
            Varko::Client::ClientConfig::FromJsonText(R"({"timeMetricConfig":)" + section + "}"));
    }
    /// Stores a finished session written long ago.
    void StoreOldSession(const std::string& json) {
        // Must run before Make, since the manager reads its totals while being constructed. The
        // date lies 3600 seconds back, well beyond the gap of about 300 seconds up to which a
        // session is continued.
        prefs.SetString(ScreenTimeManager::PREFS_SCREENTRACKING, json);
        prefs.SetString(ScreenTimeManager::PREFS_SCREENTRACKING_F_OFF_DATE,
                        ScreenTimeManager::EncodeUtcDate(clock->UtcTicks() - 3600 * Engine::Time::TicksPerSecond));
    }
    std::vector<std::string> Events() {
        Step();
        return probe.DesignEvents();
    }
    // Does not step the engine by itself, so call Events first or events still on their way are
    // missed.
    bool HasEvent(const std::string& id) {
        const auto all = probe.DesignEvents();
        return std::find(all.begin(), all.end(), id) != all.end();
    }

    std::shared_ptr<BrisenKovald::Server::FakeConnection::Script> script =
        std::make_shared<BrisenKovald::Server::FakeConnection::Script>();
    Varko::Client::ServerClient client{
        std::make_unique<BrisenKovald::Server::Server>(std::make_unique<BrisenKovald::Server::FakeConnection>(script)),
        clock};
    FixedLocations locations;
    VarkoTest::EventsProbe probe;
    Engine::StoredSettings prefs;  // never opened: memory only
};

TEST_F(ScreenTimeManagerTest, GapsOverTheIdleTimeoutCountWhole) {
    auto manager = Make();
    // The idle timeout is 60 seconds by default. A gap of 59 adds nothing, while one of 61 adds
    // all 61 and not just the second above the limit. That the result is not 120 shows that the
    // first action restarted the measurement.
    Step(59.0);
    manager->SomeActionDone();
    EXPECT_EQ(manager->TimeFor(GameTimeMetric::idle_time), 0.0F);
    Step(61.0);
    manager->SomeActionDone();
    EXPECT_FLOAT_EQ(manager->TimeFor(GameTimeMetric::idle_time), 61.0F);
}

TEST_F(ScreenTimeManagerTest, MetricsAccumulateFromEnterToExitAndOnFocusLoss) {
    auto manager = Make();
    manager->EnterMetric(GameTimeMetric::bandit);
    Step(10.0);
    manager->ExitMetric(GameTimeMetric::bandit);
    EXPECT_FLOAT_EQ(manager->TimeFor(GameTimeMetric::bandit), 10.0F);

    manager->EnterMetric(GameTimeMetric::global_map);
    Step(5.0);
    // Losing focus books the running metric up to now without ExitMetric, and brings the total to
    // 10 + 5 = 15.
    manager->OnFocusChanged(false);
    EXPECT_FLOAT_EQ(manager->TimeFor(GameTimeMetric::global_map), 5.0F);
    EXPECT_FLOAT_EQ(manager->TimeFor(GameTimeMetric::total_time), 15.0F);
    // Only metrics with time in them are written, and the numbers are stored as JSON strings.
    EXPECT_EQ(prefs.GetString(ScreenTimeManager::PREFS_SCREENTRACKING),
              R"({"total_time":"15","bandit":"10","global_map":"5"})");

    // A pause continues the session: the totals come back and the active metric goes on from now.
    Step(100.0);
    manager->OnFocusChanged(true);
    Step(2.0);
    manager->ExitMetric(GameTimeMetric::global_map);
    // The 5 seconds booked before the pause plus the 2 after it. The 100 seconds away are not
    // added.
    EXPECT_FLOAT_EQ(manager->TimeFor(GameTimeMetric::global_map), 7.0F);
    EXPECT_FLOAT_EQ(manager->TimeFor(GameTimeMetric::bandit), 10.0F);
}

TEST_F(ScreenTimeManagerTest, OutOfTurnEnterInvalidatesTheSession) {
    auto manager = Make();
    manager->HandleClientConfig(Config(R"({"enabled":true})"));
    manager->EnterMetric(GameTimeMetric::bandit);
    // Entering a metric that is already active breaks the required enter and exit pairing. The
    // session becomes invalid, and the save below writes an empty object in place of the 20
    // seconds.
    manager->EnterMetric(GameTimeMetric::bandit);
    EXPECT_FALSE(manager->Valid());
    Step(20.0);
    manager->OnFocusChanged(false);
    EXPECT_EQ(prefs.GetString(ScreenTimeManager::PREFS_SCREENTRACKING), "{}");

    // The start makes the manager valid again but reports nothing, unlike a first start, which
    // sends twelve zero totals.
    manager->OnGameStarted();
    EXPECT_TRUE(manager->Valid());
    EXPECT_TRUE(Events().empty());
}

TEST_F(ScreenTimeManagerTest, FirstStartReportsTwelveZeroTotalsWithoutClassEvents) {
    auto manager = Make();
    manager->HandleClientConfig(Config(R"({"enabled":true})"));
    manager->OnGameStarted();
    const auto events = Events();
    // Even with nothing stored, each total is sent. The checks by index pin the order, and the
    // event names use the metric's own spelling, build_challege.
    ASSERT_EQ(events.size(), 12u);
    EXPECT_EQ(events.front(), "screen_time:total_time");
    EXPECT_EQ(events[5], "screen_time:build_challege");
    EXPECT_EQ(events.back(), "screen_time:idle_time");
}

TEST_F(ScreenTimeManagerTest, SessionLengthClassesNameTheReport) {
    struct Case {
        const char* total;
        const char* label;
    };
    // Totals are in seconds: 290 is just under 5 minutes, 2400 is 40 minutes and so above 30, and
    // 600 is 10 minutes and so falls under 15.
    for (const Case c : {Case{"290", "less5Min"}, Case{"2400", "more30Min"}, Case{"600", "less15Min"}}) {
        SCOPED_TRACE(c.total);
        // The probe lives through all three passes, so its entries are cleared to keep the count
        // below to one report.
        probe.log.entries.clear();
        StoreOldSession(std::string(R"({"total_time":")") + c.total +
                        R"(","bandit":"30","build_last":"4","build_repair":"1","build_challege":"2"})");
        auto manager = Make();
        manager->HandleClientConfig(Config(R"({"enabled":true})"));
        manager->OnGameStarted();
        const auto events = Events();
        // Twelve totals, two located events (bandit and build_last) and three class events
        // (bandit, build and challenge) make 17.
        EXPECT_EQ(events.size(), 12u + 2u + 3u);
        EXPECT_TRUE(HasEvent("screen_time:bandit:2_Rome"));
        EXPECT_TRUE(HasEvent("screen_time:build_last:2_Rome"));
        EXPECT_TRUE(HasEvent(std::string("screen_time:") + c.label + ":bandit"));
        EXPECT_TRUE(HasEvent(std::string("screen_time:") + c.label + ":build"));
        EXPECT_TRUE(HasEvent(std::string("screen_time:") + c.label + ":challenge"));
        // The session was reported once and the totals restart.
        EXPECT_EQ(prefs.GetString(ScreenTimeManager::PREFS_SCREENTRACKING), "{}");
    }
}

TEST_F(ScreenTimeManagerTest, IdleOrOverlongSessionsAreNotReported) {
    // One session is turned down for its idle time, 16 of 100 seconds, the other for its length,
    // one second over two hours. The bandit time in both would otherwise give located and class
    // events.
    for (const char* stored : {R"({"total_time":"100","idle_time":"16","bandit":"5"})",
                               R"({"total_time":"7201","bandit":"5"})"}) {
        SCOPED_TRACE(stored);
        probe.log.entries.clear();
        StoreOldSession(stored);
        auto manager = Make();
        // Engine analytics is switched on here so that its empty list below shows a refused report
        // and not a disabled channel.
        manager->HandleClientConfig(Config(R"({"enabled":true,"sendToEngineAnalytics":true})"));
        manager->OnGameStarted();
        EXPECT_TRUE(Events().empty());
        EXPECT_TRUE(Platform::EngineAnalytics::ReceivedEvents().empty());
    }
}

TEST_F(ScreenTimeManagerTest, WithoutSlotTimeOnlyThePerMetricEventsGo) {
    // There is no bandit time here, so the three class events are absent even though the total of
    // 100 seconds has a length class.
    StoreOldSession(R"({"total_time":"100","build_last":"50"})");
    auto manager = Make();
    manager->HandleClientConfig(Config(R"({"enabled":true,"sendToEngineAnalytics":true})"));
    manager->OnGameStarted();
    EXPECT_EQ(Events().size(), 13u);  // twelve totals and the located build total
    const auto& sent = Platform::EngineAnalytics::ReceivedEvents();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].name, "screen_times1");
    // std::get throws if the value is held as another type, so this also pins the id as a 64-bit
    // integer.
    EXPECT_EQ(std::get<std::int64_t>(sent[0].data.at("locationId")), 2);
    // The stored build_last time of 50 seconds reaches engine analytics under the key build_base.
    EXPECT_DOUBLE_EQ(std::get<double>(sent[0].data.at("build_base")), 50.0);
    EXPECT_EQ(sent[1].name, "screen_times2");
}

TEST_F(ScreenTimeManagerTest, ShortGapContinuesTheStoredSession) {
    auto manager = Make();
    manager->HandleClientConfig(Config(R"({"enabled":true})"));
    manager->OnGameStarted();  // first start: reports the empty session
    Step();
    // Drops the twelve events of the first start, so that the empty check further down speaks only
    // for the restarted manager.
    probe.log.entries.clear();
    manager->AddTime(GameTimeMetric::bandit, 12.5F);
    manager->OnFocusChanged(false);

    // Closed for a while: the wall clock moves, the game's clock does not (a new process).
    clock->SetUtcTicks(clock->UtcTicks() + 299 * Engine::Time::TicksPerSecond);
    // 299 seconds have passed since the save, still within the limit, so this manager takes over
    // the 12.5 seconds and reports nothing.
    auto restarted = Make();
    restarted->HandleClientConfig(Config(R"({"enabled":true})"));
    restarted->OnGameStarted();
    EXPECT_TRUE(Events().empty());
    EXPECT_FLOAT_EQ(restarted->TimeFor(GameTimeMetric::bandit), 12.5F);

    // Stores the totals with a new date, so the 301 seconds below are counted from here.
    restarted->OnFocusChanged(false);
    clock->SetUtcTicks(clock->UtcTicks() + 301 * Engine::Time::TicksPerSecond);
    auto later = Make();
    later->HandleClientConfig(Config(R"({"enabled":true})"));
    later->OnGameStarted();
    // Twelve totals, one located bandit event and three class events, 16 in all. After the report
    // the bandit time is back at zero.
    EXPECT_EQ(Events().size(), 12u + 1u + 3u);
    EXPECT_EQ(later->TimeFor(GameTimeMetric::bandit), 0.0F);
}

TEST_F(ScreenTimeManagerTest, TotalsAreStoredInTheInvariantNumberForm) {
    // The map is sorted by metric, so total_time comes out first. 0.1F must be written as 0.1 and
    // not with the further digits of its binary value.
    std::map<GameTimeMetric, float> timings{{GameTimeMetric::total_time, 12.5F}, {GameTimeMetric::bandit, 0.1F}};
    EXPECT_EQ(ScreenTimeManager::SerializeTimings(timings), R"({"total_time":"12.5","bandit":"0.1"})");

    // A total written in a decimal-comma format is refused instead of read as 12 or 125.
    prefs.SetString(ScreenTimeManager::PREFS_SCREENTRACKING, R"({"bandit":"3","total_time":"12,5"})");
    auto manager = Make();
    // A bad entry costs only itself: bandit is still read, the total stays at zero, and one error
    // is logged.
    EXPECT_FLOAT_EQ(manager->TimeFor(GameTimeMetric::bandit), 3.0F);
    EXPECT_EQ(manager->TimeFor(GameTimeMetric::total_time), 0.0F);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

TEST_F(ScreenTimeManagerTest, UnreadableStoredDateCountsAsTheMinimum) {
    prefs.SetString(ScreenTimeManager::PREFS_SCREENTRACKING_F_OFF_DATE, "yesterday");
    auto manager = Make();
    ASSERT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_EQ(log.OfType(Engine::LogType::Error)[0].message, "[ScreenTimeManager][ReadFromPrefs]   DateTime read problem");
    // Starts at 0, so a decoder that reported success without writing the result would fail the
    // comparison with 1234.
    std::int64_t ticks = 0;
    ASSERT_TRUE(ScreenTimeManager::TryDecodeDate(ScreenTimeManager::EncodeUtcDate(1234), ticks));
    EXPECT_EQ(ticks, 1234);
}

TEST_F(ScreenTimeManagerTest, ConfigurationReplacesOnlyNonZeroValues) {
    auto manager = Make();
    // The zero idleTimeout leaves the default of 60 in force, while 120 and the list of classes
    // replace the earlier values.
    manager->HandleClientConfig(Config(R"({"enabled":true,"idleTimeout":0,"sessionDt":120,"statisticDivisionSessionTimings":[1,2]})"));
    EXPECT_TRUE(manager->Enabled());
    EXPECT_EQ(manager->IdleTimeout(), 60);
    EXPECT_EQ(manager->SessionDt(), 120);
    EXPECT_EQ(manager->SessionClasses(), (std::vector<std::int32_t>{1, 2}));
    // A configuration without the enabled field switches the manager off, so that flag is not
    // carried over. The zero sessionDt, by contrast, keeps the 120 set before.
    manager->HandleClientConfig(Config(R"({"sessionDt":0})"));
    EXPECT_FALSE(manager->Enabled());
    EXPECT_EQ(manager->SessionDt(), 120);
}

}  // namespace
