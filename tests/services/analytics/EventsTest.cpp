/*
 * Checks how analytics entries are queued, batched and delivered. Events keeps four queues (design
 * events, error events, back-end reports and web reports), and Start() runs one routine for each
 * on the host. Entries recorded earlier wait until then. Design and error events leave in batches,
 * reports one per request, and a debug build writes log lines instead of sending. The tests step
 * frames by hand against a loopback back end and read the calls it recorded.
 */
#include "services/analytics/Events.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/diagnostics/ILogObserver.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/routines/RoutineHost.h"
#include "server/facade/ITimeContext.h"
#include "services/analytics/GMAEventTools.h"
#include "services/environment/LoginRecords.h"
#include "services/environment/MobileEnvironmentApi.h"
#include "tests/support/web/WebTestFixture.h"

namespace {

using Varko::Analytics::BackendUserReportType;
using Varko::Analytics::Events;
using Varko::Analytics::GMAErrorSeverity;
using Varko::Services::MobileEnvironmentApi;
using Varko::Testing::WebCall;
using Varko::Testing::WebReply;

// Design events and error events both go to this web method; their "eventType" field tells them
// apart.
constexpr const char* kEvent = "utilRegisterEvent";

// One settable value in milliseconds serves as all three times. Events holds the clock by
// reference, so a change made by a test applies to the entries recorded after it.
class FixedServerClock final : public BrisenKovald::Server::ITimeContext {
public:
    std::int64_t SystemTime() const override { return serverTime; }
    std::int64_t GameTime() const override { return serverTime; }
    std::int64_t ServerTime() const override { return serverTime; }
    std::int64_t serverTime = 0;
};

class EventsTest : public VarkoTest::WebTest {
protected:
    // The flag is static and one test family below turns it on, so it is put back before each
    // test. Events are sent over the network when it is off.
    EventsTest() { Engine::Application::SetDebugBuild(false); }

    /// An environment whose web methods go to the loopback back end.
    std::shared_ptr<const MobileEnvironmentApi> Environment() {
        Varko::Services::LoginResponse response;
        // The payload is written to text and parsed again because the back end and the login
        // reader use different JSON types.
        Varko::Services::ReadJson(Engine::Json::Parse(backend.LoginPayload(backend.Environment()).dump()), response);
        return std::make_shared<MobileEnvironmentApi>(response);
    }

    // Copies the calls in the order they were recorded, so index 0 is the first request of that
    // method.
    [[nodiscard]] std::vector<WebCall> CallsOf(const std::string& method) const {
        std::vector<WebCall> calls;
        for (auto& call : backend.Calls()) {
            if (call.method == method) calls.push_back(call);
        }
        return calls;
    }

    /// Steps frames until the back end has seen `count` calls of `method` and no request is in
    /// flight any more.
    void StepUntilCalls(const std::string& method, std::size_t count) {
        // `count` is a minimum, so tests that care about surplus requests check the exact number
        // afterwards. Waiting for no request in flight makes sure the replies have come in too.
        ASSERT_TRUE(StepUntil([&] { return backend.CallCount(method) >= count && Engine::Http::InFlightCount() == 0; }));
        // One more frame lets the routines act on the last reply.
        Step();
    }

    FixedServerClock serverClock;
    Engine::RoutineHost host;
};

TEST_F(EventsTest, DesignEventsOfOneFrameLeaveInOneRequest) {
    Events events{serverClock};
    for (int i = 0; i < 10; ++i) events.GMAEvent("offer_showed:Daily" + std::to_string(i), static_cast<float>(i));
    // A held reply keeps the first request in flight until Release(), which gives the test time to
    // record another event meanwhile.
    backend.Enqueue(kEvent, WebReply::Ok(nlohmann::ordered_json::object()).Held());
    events.Start(Environment(), host);  // recorded before the start: they waited
    Step();
    ASSERT_TRUE(StepUntil([&] { return backend.HeldCount() == 1; }));

    // Recorded while that request is in flight: the next request.
    events.GMAEvent("ads:watched", 1.5F);
    Step(1.0 / 30, 5);
    // Five frames later there is still one request: a queue's next batch waits for the reply to
    // the one before, and the new event stays pending.
    EXPECT_EQ(backend.CallCount(kEvent), 1u);
    EXPECT_EQ(events.PendingDesignEvents(), 1u);
    backend.Release();
    StepUntilCalls(kEvent, 2);

    const auto calls = CallsOf(kEvent);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].verb, "POST");
    const auto first = calls[0].PayloadJson()["events"];
    ASSERT_EQ(first.size(), 10u);
    const std::int32_t now = Varko::Analytics::GMAEventTools::ToUnixTime();
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(first[i]["eventType"], "design");
        EXPECT_EQ(first[i]["eventId"], "offer_showed:Daily" + std::to_string(i));
        EXPECT_EQ(first[i]["value"], static_cast<float>(i));
        // The stamp comes from the real clock, not from serverClock, so it is checked against a
        // window: not later than now and less than 60 s old.
        EXPECT_LE(first[i]["clientTs"].get<std::int32_t>(), now);
        EXPECT_GT(first[i]["clientTs"].get<std::int32_t>(), now - 60);
    }
    const auto second = calls[1].PayloadJson()["events"];
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]["eventId"], "ads:watched");
    EXPECT_EQ(second[0]["value"], 1.5);
}

TEST_F(EventsTest, ErrorEventsAreCappedAtTenPerProcess) {
    Events events{serverClock};
    // Before the start nothing past the cap is held.
    for (int i = 0; i < 500; ++i) events.GMAError("early", GMAErrorSeverity::error);
    EXPECT_EQ(events.PendingErrorEvents(), 10u);
    // The first object is never started, so its ten held errors are not sent and do not count
    // towards the ten checked below.
    Events fresh{serverClock};
    fresh.Start(Environment(), host);
    for (int i = 0; i < 8; ++i) fresh.GMAError("e" + std::to_string(i), GMAErrorSeverity::info);
    // Waiting here makes the first eight a batch of their own, so the cap falls inside the second
    // batch.
    StepUntilCalls(kEvent, 1);
    // A batch of 4 when 8 have been sent: only the first 2 go.
    for (int i = 8; i < 12; ++i) fresh.GMAError("e" + std::to_string(i), GMAErrorSeverity::error);
    StepUntilCalls(kEvent, 2);
    // With 8 + 2 = 10 sent, this one is discarded on arrival or when taken: it is neither sent nor
    // left pending.
    fresh.GMAError("late", GMAErrorSeverity::critical);
    Step(1.0 / 30, 10);

    EXPECT_EQ(fresh.NumSentErrors(), 10);
    EXPECT_EQ(fresh.PendingErrorEvents(), 0u);
    const auto calls = CallsOf(kEvent);
    ASSERT_EQ(calls.size(), 2u);
    const auto first = calls[0].PayloadJson()["events"];
    ASSERT_EQ(first.size(), 8u);
    EXPECT_EQ(first[0]["eventType"], "error");
    EXPECT_EQ(first[0]["severity"], "info");
    EXPECT_EQ(first[7]["message"], "e7");
    const auto second = calls[1].PayloadJson()["events"];
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0]["message"], "e8");
    EXPECT_EQ(second[1]["message"], "e9");
    EXPECT_EQ(second[1]["severity"], "error");
}

TEST_F(EventsTest, BackendReportCarriesTheServerTimeOnePerRequest) {
    // 2024-01-01 13:04:05.067 UTC.
    serverClock.serverTime = 1'704'067'200'000LL + ((13 * 60 + 4) * 60 + 5) * 1000LL + 67;
    Events events{serverClock};
    events.BackendUserReport("store lot 7 failed", BackendUserReportType::Payment);
    // Nothing has been sent yet, so the different times in the two reports prove that the stamp is
    // made when a report is recorded, not when it leaves.
    serverClock.serverTime += 1000;
    events.BackendUserReport("answers", BackendUserReportType::Survey);
    events.WebReport("hello");
    events.Start(Environment(), host);
    StepUntilCalls("utilSendBackendUserReport", 2);
    StepUntilCalls("utilSendWebReport", 1);

    const auto reports = CallsOf("utilSendBackendUserReport");
    // Two reports taken together still make two requests, unlike design events, which share one.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].verb, "GET");
    EXPECT_EQ(reports[0].PayloadJson(),
              (nlohmann::ordered_json{{"event", "Payment"}, {"address", ""}, {"details", "13:04:05.067: store lot 7 failed"}}));
    EXPECT_EQ(reports[1].PayloadJson()["event"], "Survey");
    EXPECT_EQ(reports[1].PayloadJson()["details"], "13:04:06.067: answers");
    const auto web = CallsOf("utilSendWebReport");
    ASSERT_EQ(web.size(), 1u);
    EXPECT_EQ(web[0].PayloadJson()["message"], "13:04:06.067: hello");
}

TEST_F(EventsTest, DebugBuildLogsEveryEntryOnceAndSendsNothing) {
    // Set before Events is constructed, so the object sees a debug build from the start.
    Engine::Application::SetDebugBuild(true);
    serverClock.serverTime = 1'704'067'200'000LL;
    Events events{serverClock};
    EXPECT_TRUE(events.UseLog());
    EXPECT_FALSE(events.UseNetwork());
    events.GMAEvent("ads:watched");
    events.GMAError("bad", GMAErrorSeverity::warning);
    events.BackendUserReport("paid", BackendUserReportType::Payment);
    events.WebReport("web");
    events.Start(Environment(), host);
    Step(1.0 / 30, 5);

    EXPECT_EQ(backend.Calls().size(), 0u);
    // Entries must leave their queues in a debug build as well, or they would pile up for the
    // whole session.
    EXPECT_EQ(events.PendingDesignEvents() + events.PendingErrorEvents() + events.PendingBackendReports() +
                  events.PendingWebReports(),
              0u);
    std::vector<std::string> lines;
    for (const auto& entry : log.entries) {
        // rfind with position 0 matches at the start of the text alone, so this is a test for the
        // prefix.
        if (entry.message.rfind("[Events]", 0) == 0) lines.push_back(entry.message);
    }
    // The order is that of the four routines, not of the calls above: reports come first although
    // the design event was recorded first. The blank at the end of the event lines belongs to the
    // format.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[Events] [BackendUserReport] message: \"paid\", type: Payment",
                         "[Events] [WebReport] message: \"web\"",
                         "[Events] [DesignEvent] eventId: \"ads:watched\", value: 0 ",
                         "[Events] [ErrorEvent] message: \"bad\", severity: warning ",
                     }));
}

// The four routines sleep until their queue is written; each takes what was written at the end of
// the frame it would have taken it at: that frame's when written before the end-of-frame
// routines, the next one's when written after them.
TEST_F(EventsTest, EveryQueueIsTakenAtTheEndOfFrameItWouldHaveBeenAfterIdleFrames) {
    // Logging needs no reply, so a queue empties in the very frame its routine takes it and the
    // frame can be measured.
    Engine::Application::SetDebugBuild(true);
    Events events{serverClock};
    events.Start(Environment(), host);
    // Idle frames first, so that the routines are asleep and have to be woken by the write.
    Step(1.0 / 30, 5);
    const auto pending = [&] {
        return events.PendingDesignEvents() + events.PendingErrorEvents() + events.PendingBackendReports() +
               events.PendingWebReports();
    };
    struct Case {
        Engine::FrameStage stage;
        int framesLater;
    };
    // Written in Update, the entries are taken at the end of the same frame. Written by an
    // end-of-frame callback, they come after that frame's routines have run and wait for the next
    // frame.
    for (const Case c : {Case{Engine::FrameStage::Update, 0}, Case{Engine::FrameStage::EndOfFrame, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.stage));
        int writtenAt = -1;
        int takenAt = -1;
        const auto writer = player->AddStageCallback(c.stage, [&] {
            // The callback runs in each of the three frames, but one write per case is wanted.
            if (writtenAt >= 0) return;
            writtenAt = Engine::Time::FrameCount();
            events.GMAEvent("ads:watched");
            events.GMAError("bad", GMAErrorSeverity::warning);
            events.BackendUserReport("paid", BackendUserReportType::Payment);
            events.WebReport("web");
        });
        // The stage's callbacks run after its routines: this one sees what they took.
        const auto watcher = player->AddStageCallback(Engine::FrameStage::EndOfFrame, [&] {
            // Notes the first frame in which all four queues are empty after the write, so one
            // late routine is enough to fail the case.
            if (writtenAt >= 0 && takenAt < 0 && pending() == 0) takenAt = Engine::Time::FrameCount();
        });
        Step(1.0 / 30, 3);
        EXPECT_EQ(takenAt - writtenAt, c.framesLater);
        // Both callbacks capture variables of this loop round by reference, so they must be
        // removed before the round ends.
        player->RemoveStageCallback(writer);
        player->RemoveStageCallback(watcher);
        Step(1.0 / 30, 2);
    }
}

TEST_F(EventsTest, FailedBatchesAreDroppedAndTheRoutineGoesOn) {
    Events events{serverClock};
    // A fixed-server environment: every method a dummy that fails at once.
    events.Start(std::make_shared<MobileEnvironmentApi>("127.0.0.1", 7000), host);
    events.GMAEvent("a:b");
    Step(1.0 / 30, 3);
    // The failed batch is gone rather than put back: an environment that keeps failing would
    // otherwise make the queue grow without end.
    EXPECT_EQ(events.PendingDesignEvents(), 0u);
    EXPECT_TRUE(Logged("[WebRequest] [Do] [utilRegisterEvent] E_ERROR"));

    // A restart starts the routines again with a new environment; the failing one is gone.
    backend.Enqueue(kEvent, WebReply::HttpStatus(500));
    events.Start(Environment(), host);
    // Four and not eight: a second Start() replaces the running routines, so no queue has two
    // readers.
    EXPECT_EQ(host.RunningRoutineCount(), 4u);
    events.GMAEvent("c:d");
    StepUntilCalls(kEvent, 1);
    // Sent after the failed request, this shows that the routine survived the error and that its
    // next batch holds new entries alone.
    events.GMAEvent("e:f");
    StepUntilCalls(kEvent, 2);

    const auto calls = CallsOf(kEvent);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].PayloadJson()["events"].size(), 1u);  // "c:d" was not repeated
    EXPECT_EQ(calls[1].PayloadJson()["events"][0]["eventId"], "e:f");
    // The web layer's warning is no error event: nothing feeds itself.
    EXPECT_EQ(events.PendingErrorEvents(), 0u);
}

TEST_F(EventsTest, LogErrorsBecomeErrorEvents) {
    Events events{serverClock};
    // Each row is one log message and the event text it should become. Log and Warning rows give
    // no event, so their severity is unused. Messages are trimmed, a trace is added on the next
    // line, and a leading trace line from the engine's own exception logging is left out, so that
    // the text starts at the caller.
    const struct {
        Engine::LogType type;
        std::string message;
        std::string trace;
        std::string expected;  // empty: no event
        GMAErrorSeverity severity;
    } cases[] = {
        {Engine::LogType::Log, "info", "", "", GMAErrorSeverity::error},
        {Engine::LogType::Warning, "warn", "", "", GMAErrorSeverity::error},
        {Engine::LogType::Error, "  [Shop] broken \n", "", "[Shop] broken", GMAErrorSeverity::error},
        {Engine::LogType::Assert, "check", "  at game(_Z4Playv+0x1)", "check\n  at game(_Z4Playv+0x1)",
         GMAErrorSeverity::critical},
        {Engine::LogType::Exception, " std::runtime_error: boom ",
         "  at engine(_ZN6Engine3Log9ExceptionERKSt9exception+0x2a)\n  at game(_Z4Playv+0x1)\n  at main",
         "std::runtime_error: boom\n  at game(_Z4Playv+0x1)\n  at main", GMAErrorSeverity::critical},
    };
    // All rows are recorded before the start, so they leave as one batch and their order can be
    // compared directly.
    for (const auto& c : cases) events.OnLogMessage(c.message, c.trace, c.type);
    events.Start(Environment(), host);
    StepUntilCalls(kEvent, 1);

    std::vector<std::pair<std::string, std::string>> expected;
    for (const auto& c : cases) {
        if (!c.expected.empty()) expected.emplace_back(c.expected, Varko::Analytics::ToString(c.severity));
    }
    const auto calls = CallsOf(kEvent);
    ASSERT_EQ(calls.size(), 1u);
    const auto payload = calls[0].PayloadJson();
    std::vector<std::pair<std::string, std::string>> sent;
    for (const auto& record : payload["events"]) {
        sent.emplace_back(record["message"], record["severity"]);
    }
    EXPECT_EQ(sent, expected);
}

TEST_F(EventsTest, RegisteredAsLogObserverItSeesEngineErrors) {
    Events events{serverClock};
    const auto id = Varko::Framework::ILogObserver::Register(events);
    Engine::Log::Info("fine");
    Engine::Log::Error("[Bundles] lost");
    // The subscription refers to `events`, a local object, so it has to end before the test
    // returns; later log messages would otherwise reach a destroyed observer.
    Engine::Log::MessageReceived().Unsubscribe(id);
    // The Info line passes through the observer too but makes no event.
    EXPECT_EQ(events.PendingErrorEvents(), 1u);
}

TEST(GMAEventTools, ToUnixTimeTruncatesToWholeSeconds) {
    EXPECT_EQ(Varko::Analytics::GMAEventTools::ToUnixTime(Engine::Time::UnixEpochTicks), 0);
    // A tick is 100 ns, so 10,000,000 make a second: 19,999,999 ticks are just short of 2 s and
    // must give 1, not a rounded 2.
    EXPECT_EQ(Varko::Analytics::GMAEventTools::ToUnixTime(Engine::Time::UnixEpochTicks + 19'999'999), 1);
    EXPECT_EQ(Varko::Analytics::GMAEventTools::ToUnixTime(638'396'640'000'000'000), 1'704'067'200);
}

}  // namespace
