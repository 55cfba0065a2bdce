/*
 * Drives the player frame by frame and checks what a frame promises: the order of its stages, the
 * passing of time, and the moment at which queued log lines, input and pointer events take effect.
 * Most tests step a manual clock through the shared fixture, so times are exact; events queued
 * between frames are expected to show only after the next Step. An exception thrown by a callback
 * or handler must end up in the log without stopping the others. The Application tests run without
 * a player and work on global state, which they reset at the end.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Player.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/scene/EventTrigger.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineTestFixture.h"

using Engine::FrameStage;
using Engine::Time;

namespace {

// Global so that components created by AddComponent, which get no arguments here, can record into
// it. It outlives a single test, hence the clearing in the PlayerTest constructor.
std::vector<std::string> g_order;

class StageProbe : public Engine::Component {
protected:
    void Update() override { g_order.push_back("Update"); }
    void LateUpdate() override { g_order.push_back("LateUpdate"); }
};

class PlayerTest : public VarkoTest::EngineTest {
protected:
    PlayerTest() { g_order.clear(); }
};

}  // namespace

TEST_F(PlayerTest, StagesRunInFrameOrderWithCallbacksInOrderAdded) {
    const char* names[] = {"EarlyUpdate", "Initialization", "Update",       "Routines",  "Simulation",
                           "Tweens",      "LateUpdate",     "Presentation", "EndOfFrame"};
    // Callbacks are added from the last stage to the first, so the expected order can't come from
    // the order of registration. The names are indexed by the numeric value of FrameStage, 0 to 8,
    // and have to follow the enum.
    for (int stage = 8; stage >= 0; --stage) {
        player->AddStageCallback(static_cast<FrameStage>(stage), [name = std::string(names[stage])] {
            g_order.push_back("cb:" + name);
        });
    }
    player->AddStageCallback(FrameStage::Simulation, [] { g_order.push_back("cb:Simulation2"); });
    Engine::GameObject::Create("probe")->AddComponent<StageProbe>();

    Step();

    // Within a stage the components go first: the probe's Update comes before the Update callback,
    // and likewise for LateUpdate. Only callbacks of the same stage depend on the order in which
    // they were added, as the two for Simulation show.
    EXPECT_EQ(g_order, (std::vector<std::string>{"cb:EarlyUpdate", "cb:Initialization", "Update", "cb:Update",
                                                 "cb:Routines", "cb:Simulation", "cb:Simulation2", "cb:Tweens",
                                                 "LateUpdate", "cb:LateUpdate", "cb:Presentation", "cb:EndOfFrame"}));
}

TEST_F(PlayerTest, RemovedCallbackStopsAndAddedDuringStageWaitsForNextFrame) {
    int first = 0;
    int added = 0;
    Engine::SubscriptionId id = 0;
    // The callback captures id by reference because the value is assigned only after the lambda
    // has been built. When it runs, it changes the list of the very stage being run: the first
    // frame gives first = 1 and added = 0, the second leaves first at 1 and raises added to 1.
    id = player->AddStageCallback(FrameStage::Simulation, [&] {
        ++first;
        player->RemoveStageCallback(id);
        player->AddStageCallback(FrameStage::Simulation, [&] { ++added; });
    });
    Step();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(added, 0);
    Step();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(added, 1);
}

TEST_F(PlayerTest, ExceptionInStageCallbackIsLoggedAndFrameGoesOn) {
    int later = 0;
    player->AddStageCallback(FrameStage::Simulation, [] { throw std::runtime_error("callback failed"); });
    player->AddStageCallback(FrameStage::Simulation, [&] { ++later; });
    player->AddStageCallback(FrameStage::Presentation, [&] { ++later; });

    Step(1.0 / 30.0, 2);

    // Two callbacks behind the throwing one, one in the same stage and one in a later stage, run
    // in both frames: 2 x 2 = 4. The throwing callback stays registered after its failure, so
    // there is one log entry for each frame.
    EXPECT_EQ(later, 4);
    EXPECT_EQ(Time::FrameCount(), 2);
    const auto exceptions = log.OfType(Engine::LogType::Exception);
    ASSERT_EQ(exceptions.size(), 2u);
    EXPECT_EQ(exceptions[0].message, "std::runtime_error: callback failed");
    EXPECT_FALSE(exceptions[0].stackTrace.empty());
}

TEST_F(PlayerTest, TimeFollowsClockAndScale) {
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);

    Step(0.5);
    EXPECT_EQ(Time::FrameCount(), 1);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(Time::TimeSinceStart(), 0.5f);

    Time::SetTimeScale(2);
    Step(0.5);
    // The scale applies to the frame's delta, not to time already passed: 0.5 + 2 x 0.5 = 1.5
    // scaled, against 0.5 + 0.5 = 1.0 unscaled. At scale 0 only the unscaled time goes on, from
    // 1.0 to 1.5.
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(Time::TimeSinceStart(), 1.5f);
    EXPECT_FLOAT_EQ(Time::UnscaledTime(), 1.0f);

    Time::SetTimeScale(0);
    Step(0.5);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::TimeSinceStart(), 1.5f);
    EXPECT_FLOAT_EQ(Time::UnscaledTime(), 1.5f);

    Time::SetTimeScale(-1);  // refused
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);

    // UnscaledTime is fixed for the whole frame and stays at 1.5, while RealtimeSinceStartup asks
    // the clock itself and gives 1.5 + 0.25 = 1.75 without a Step.
    clock->Advance(0.25);  // read live, between frames
    EXPECT_FLOAT_EQ(Time::RealtimeSinceStartup(), 1.75f);
    EXPECT_FLOAT_EQ(Time::UnscaledTime(), 1.5f);
}

TEST_F(PlayerTest, CalendarClocksInTicks) {
    EXPECT_EQ(Time::UtcNowTicks(), 638'396'640'000'000'000);
    EXPECT_EQ(Time::UnixTimeMilliseconds(), 1'704'067'200'000);
    clock->SetLocalOffsetTicks(2 * 3600 * Time::TicksPerSecond);
    EXPECT_EQ(Time::LocalNowTicks() - Time::UtcNowTicks(), 2 * 3600 * Time::TicksPerSecond);
    Step(1.5);
    // Stepping moves the calendar along with the frame time, at 10'000'000 ticks a second: 1.5 s
    // adds 15'000'000. The local offset set above doesn't shift the UTC value.
    EXPECT_EQ(Time::UtcNowTicks(), 638'396'640'000'000'000 + 15'000'000);

    Engine::RealClock real;
    EXPECT_GT(real.UtcTicks(), 638'396'640'000'000'000);
}

// The real clock works the zone's offset out once a second: a daylight-saving switch and a
// change of zone must still show from the second they take effect.
TEST(RealClockTest, LocalOffsetChangesOnTheSecondOfASwitchAndOfANewZone) {
    const char* saved = std::getenv("TZ");
    // Copied before setenv, which may invalidate the pointer that getenv returned. Afterwards
    // saved serves only to tell whether the variable was set at all.
    const std::string before = saved != nullptr ? saved : "";
    ::setenv("TZ", "XST5XDT,M3.2.0,M11.1.0", 1);  // -5 h, -4 h from the second Sunday of March, 02:00
    ::tzset();
    constexpr std::time_t kSwitch = 1'710'054'000;  // 2024-03-10T07:00:00Z
    constexpr std::int64_t kHour = 3600 * Time::TicksPerSecond;
    struct Row {
        std::time_t at;
        std::int64_t offset;
    };
    // The rows step back over the switch and forward again, so an offset kept from the previous
    // call would fail: the second before the switch must give -5 h even right after -4 h was
    // worked out.
    for (const Row& row : {Row{kSwitch - 2, -5 * kHour}, Row{kSwitch - 1, -5 * kHour}, Row{kSwitch, -4 * kHour},
                           Row{kSwitch - 1, -5 * kHour}, Row{kSwitch, -4 * kHour}}) {
        EXPECT_EQ(Engine::RealClock::LocalOffsetTicksAt(row.at), row.offset) << row.at;
    }
    ::setenv("TZ", "YST-9", 1);
    ::tzset();
    // The sign in a POSIX TZ string counts westwards, so YST-9 lies nine hours ahead of UTC. The
    // question is put for kSwitch + 1 because the offset is kept for a second, and kSwitch itself
    // was worked out in the old zone.
    EXPECT_EQ(Engine::RealClock::LocalOffsetTicksAt(kSwitch + 1), 9 * kHour) << "a new zone, from the next second";
    // A variable that was absent has to be removed again, since an empty TZ is not the same as
    // none: it selects UTC instead of the system's zone.
    if (saved != nullptr) {
        ::setenv("TZ", before.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}

TEST_F(PlayerTest, LogFromAnotherThreadReachesObserversOnMainThread) {
    const auto mainThread = std::this_thread::get_id();
    std::thread::id observedOn;
    auto id = Engine::Log::MessageReceived().Subscribe([&](const std::string& message, const std::string&, Engine::LogType) {
        if (message == "[Worker] done") observedOn = std::this_thread::get_id();
    });
    std::thread worker([] { Engine::Log::Info("[Worker] done"); });
    worker.join();
    EXPECT_EQ(log.entries.size(), 0u) << "queued until the next frame";

    Step();
    // The observer captures a local variable by reference, so it must be gone before the test
    // returns.
    Engine::Log::MessageReceived().Unsubscribe(id);
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].message, "[Worker] done");
    EXPECT_EQ(observedOn, mainThread);
}

// Formatted lines share one buffer on the main thread: an observer that logs while a line is being
// delivered must neither see its own line in place of the first nor garble it for later observers.
TEST_F(PlayerTest, FormattedLinesKeepTheirTextWhenAnObserverLogs) {
    std::vector<std::string> seenAfter;
    auto inner = Engine::Log::MessageReceived().Subscribe([](const std::string& message, const std::string&, Engine::LogType) {
        // The prefix check keeps the observer from reacting to its own line, which would recurse
        // without end.
        if (message.starts_with("[Outer]")) Engine::Log::InfoF("[Inner] reacting to {0}", message.size());
    });
    // Subscribed after the reacting observer, so the nested line arrives first: "[Inner]" is
    // delivered in full while "[Outer]" is still on its way down the list. The fixture's log was
    // subscribed earlier and therefore sees the two the other way round.
    auto after = Engine::Log::MessageReceived().Subscribe(
        [&](const std::string& message, const std::string&, Engine::LogType) { seenAfter.push_back(message); });
    Engine::Log::WarningF("[Outer] item \"{0}\" (#{1})", "energy", 12);
    Engine::Log::InfoF("[Bad] {0} {", 1);  // malformed: the pattern as it stands
    std::thread worker([] { Engine::Log::ErrorF("[Worker] {0} left", 3); });
    worker.join();
    Step();
    Engine::Log::MessageReceived().Unsubscribe(after);
    Engine::Log::MessageReceived().Unsubscribe(inner);
    // 27 is the length of the outer line after formatting, [Outer] item "energy" (#12), not that
    // of its pattern. The worker's line comes last because it waits for the Step.
    const std::vector<std::string> expected = {"[Inner] reacting to 27", "[Outer] item \"energy\" (#12)", "[Bad] {0} {",
                                               "[Worker] 3 left"};
    EXPECT_EQ(seenAfter, expected);
    ASSERT_EQ(log.entries.size(), 4u);
    EXPECT_EQ(log.entries[0].message, "[Outer] item \"energy\" (#12)");
    EXPECT_EQ(log.entries[0].type, Engine::LogType::Warning);
    EXPECT_EQ(log.entries[1].message, "[Inner] reacting to 27");
    EXPECT_EQ(log.entries[3].type, Engine::LogType::Error);
}

TEST_F(PlayerTest, InputEventsTakeEffectAtNextFrame) {
    Engine::Input::QueueKey(Engine::KeyCode::Escape, true);
    EXPECT_FALSE(Engine::Input::GetKey(Engine::KeyCode::Escape));
    Step();
    EXPECT_TRUE(Engine::Input::GetKeyDown(Engine::KeyCode::Escape));
    // With a list, one held key is enough: Space is up here.
    EXPECT_TRUE(Engine::Input::GetKey({Engine::KeyCode::Space, Engine::KeyCode::Escape}));
    Step();
    EXPECT_FALSE(Engine::Input::GetKeyDown(Engine::KeyCode::Escape));
    EXPECT_TRUE(Engine::Input::GetKey(Engine::KeyCode::Escape));
    EXPECT_TRUE(Engine::Input::ActiveThisFrame()) << "a key held";
    Engine::Input::QueueKey(Engine::KeyCode::Escape, false);
    Step();
    EXPECT_TRUE(Engine::Input::GetKeyUp(Engine::KeyCode::Escape));
    EXPECT_FALSE(Engine::Input::GetKey(Engine::KeyCode::Escape));
    EXPECT_TRUE(Engine::Input::ActiveThisFrame()) << "a key came up";
    Step();
    EXPECT_FALSE(Engine::Input::GetKeyUp(Engine::KeyCode::Escape)) << "a quiet frame still ends the last one's";
    EXPECT_FALSE(Engine::Input::ActiveThisFrame());
    Step();
    EXPECT_FALSE(Engine::Input::GetKeyUp(Engine::KeyCode::Escape));

    Engine::Input::QueueTouch({1, {10, 20}, Engine::TouchPhase::Began});
    Step();
    EXPECT_EQ(Engine::Input::TouchCount(), 1);
    EXPECT_TRUE(Engine::Input::GetMouseButton(0));
    Engine::Input::SetSimulateMouseWithTouches(false);
    // Turning the simulation off shows at once, without a Step, because the touch itself is still
    // there and only its reading as button 0 ends.
    EXPECT_FALSE(Engine::Input::GetMouseButton(0));
    Engine::Input::QueueTouch({1, {10, 20}, Engine::TouchPhase::Ended});
    Step();
    // The ended touch still counts during the frame that reports its end, so code polling once a
    // frame can see the Ended phase. It is gone one Step later.
    EXPECT_EQ(Engine::Input::TouchCount(), 1);
    Step();
    EXPECT_EQ(Engine::Input::TouchCount(), 0) << "an ended touch lasts one frame";
    EXPECT_FALSE(Engine::Input::ActiveThisFrame());
}

TEST_F(PlayerTest, RealtimeLoopEndsOnQuit) {
    int frames = 0;
    player->AddStageCallback(FrameStage::Update, [&] {
        if (++frames == 3) Engine::Application::Quit();
    });
    Engine::Application::SetTargetFrameRate(200);
    std::atomic<bool> stop{false};
    // The stop flag is never set, so only the Quit from the third Update can end the loop. The
    // target rate of 200 keeps the three frames to a few milliseconds each.
    player->RunRealtime(stop);
    EXPECT_EQ(frames, 3);
    EXPECT_TRUE(Engine::Application::QuitRequested());
}

TEST_F(PlayerTest, PlayerShutdownDestroysSceneAndAllowsNextPlayer) {
    class Probe : public Engine::Component {
    protected:
        void OnDestroy() override { g_order.push_back("OnDestroy"); }
    };
    Engine::GameObject::Create("a")->AddComponent<Probe>();
    // Only one player may exist at a time, so the constructor throws while the fixture's player is
    // alive. Once that one has been reset, which also destroys the scene's objects, a new one can
    // be built and becomes Current.
    EXPECT_THROW(Engine::Player second(clock), std::logic_error);
    player.reset();
    EXPECT_EQ(g_order, (std::vector<std::string>{"OnDestroy"}));
    player = std::make_unique<Engine::Player>(clock);
    EXPECT_EQ(Engine::Player::Current(), player.get());
}

TEST(Application, DataFoldersAreCreatedUnderDataDirectory) {
    // The process id keeps test runs that go on at the same time out of each other's folders.
    const auto base = std::filesystem::temp_directory_path() / ("varko-app-test-" + std::to_string(::getpid()));
    Engine::Application::SetDataDirectory(base);
    EXPECT_EQ(Engine::Application::PersistentDataPath(), (base / "persistent").string());
    EXPECT_TRUE(std::filesystem::is_directory(base / "persistent"));
    EXPECT_EQ(Engine::Application::TemporaryCachePath(), (base / "cache").string());
    EXPECT_TRUE(std::filesystem::is_directory(base / "cache"));
    std::filesystem::remove_all(base);
    Engine::Application::Reset();
}

TEST(Application, RecordsUrlsAndRaisesEvents) {
    Engine::Log::SetEcho(false);
    VarkoTest::LogRecorder log;
    Engine::Application::OpenURL("https://example.org/support");
    EXPECT_EQ(Engine::Application::OpenedURLs(), (std::vector<std::string>{"https://example.org/support"}));
    EXPECT_EQ(Engine::Application::Platform(), Engine::RuntimePlatform::Linux);
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    EXPECT_EQ(Engine::Application::Platform(), Engine::RuntimePlatform::Android);

    std::vector<bool> pauses;
    int lowMemory = 0;
    Engine::Application::PauseChanged().Subscribe([&](bool paused) { pauses.push_back(paused); });
    // The handler counts before it throws, so lowMemory = 1 shows that it ran, and the single
    // Exception entry shows that the error was caught by the raising side instead of reaching the
    // test.
    Engine::Application::LowMemory().Subscribe([&] {
        ++lowMemory;
        throw std::runtime_error("handler failed");
    });
    Engine::Application::RaisePauseChanged(true);
    Engine::Application::RaisePauseChanged(false);
    Engine::Application::RaiseLowMemory();
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(lowMemory, 1);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 1u);

    Engine::Screen::SetResolution(1536, 2048);
    Engine::Screen::SetSafeArea({0, 40, 1536, 2000});
    EXPECT_EQ(Engine::Screen::Width(), 1536);
    EXPECT_EQ(Engine::Screen::SafeArea().height, 2000);
    Engine::Screen::Reset();
    Engine::Application::Reset();
    EXPECT_TRUE(Engine::Application::OpenedURLs().empty());
}

TEST(Application, OpensOnlyWebLinksThatCameFromOutside) {
    Engine::Log::SetEcho(false);
    VarkoTest::LogRecorder log;
    for (const char* url : {"http://example.org/a", "HTTPS://example.org/b"}) {
        EXPECT_TRUE(Engine::Application::OpenWebURL(url)) << url;
    }
    // Each text fails for a reason of its own, among them another scheme, a single slash, no host
    // after the slashes, nothing at all, or a leading space that isn't trimmed. The scheme is
    // compared without regard to case, as the accepted HTTPS link shows.
    for (const char* url : {"javascript:alert(1)", "file:///etc/passwd", "intent://x#Intent;end", "https:/x", "https://",
                            "", " https://example.org", "market://details?id=x"}) {
        EXPECT_FALSE(Engine::Application::OpenWebURL(url)) << url;
    }
    // Accepted links are recorded exactly as given, capitals included. Every one of the 8 refusals
    // leaves one warning and no entry in this list.
    EXPECT_EQ(Engine::Application::OpenedURLs(), (std::vector<std::string>{"http://example.org/a", "HTTPS://example.org/b"}));
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 8u);
    Engine::Application::Reset();
}

TEST_F(PlayerTest, PointerEventsReachTriggersOfActiveTargetAtNextFrame) {
    auto* object = Engine::GameObject::Create("button");
    auto* trigger = object->AddComponent<Engine::EventTrigger>();
    std::vector<std::string> got;
    trigger->AddEntry({Engine::EventTriggerType::PointerClick, [&](const Engine::PointerEventData& data) {
                           // The cast makes the text "click 7"; to_string on the float itself
                           // would give "7.000000".
                           got.push_back("click " + std::to_string(static_cast<int>(data.position.x)));
                       }});
    // Added before the other PointerDown entry, so "down" can be recorded only if a throwing
    // handler doesn't cut off the entries after it.
    trigger->AddEntry({Engine::EventTriggerType::PointerDown, [&](const Engine::PointerEventData&) {
                           throw std::runtime_error("handler failed");
                       }});
    trigger->AddEntry({Engine::EventTriggerType::PointerDown, [&](const Engine::PointerEventData&) { got.push_back("down"); }});

    Engine::EventTrigger::Queue(*object, Engine::EventTriggerType::PointerDown);
    Engine::EventTrigger::Queue(*object, Engine::EventTriggerType::PointerClick, {0, {7, 0}});
    EXPECT_TRUE(got.empty());
    Step();
    EXPECT_EQ(got, (std::vector<std::string>{"down", "click 7"}));
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 1u);

    object->SetActive(false);
    Engine::EventTrigger::Queue(*object, Engine::EventTriggerType::PointerClick);
    Step();
    EXPECT_EQ(got.size(), 2u) << "an inactive target gets nothing";
}
