#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHost.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineTestFixture.h"

using Engine::Routine;
using Engine::RoutineHost;

namespace {

class Host : public Engine::Component {};

/// Counts how many of its kind are alive: shows that a stopped routine's locals are destroyed.
struct Alive {
    explicit Alive(int& count) : count(count) { ++count; }
    ~Alive() { --count; }
    int& count;
};

Routine Forever(int& alive) {
    Alive guard(alive);
    co_await Engine::WaitForever();
}

Routine Ticker(int& ticks) {
    for (;;) {
        ++ticks;
        co_await Engine::NextFrame();
    }
}

class RoutineTest : public VarkoTest::EngineTest {};

}  // namespace

TEST_F(RoutineTest, ScaledWaitsFollowGameTimeAndRealtimeWaitsIgnoreScale) {
    struct Case {
        float timeScale;
        int gameFrames;  // frames of 0.1 s until WaitForSeconds(1) resumes
        int realFrames;  // the same for WaitForSecondsRealtime(1)
    };
    for (const Case& c : {Case{1, 10, 10}, Case{2, 5, 10}, Case{0.5f, 20, 10}}) {
        SCOPED_TRACE(c.timeScale);
        Engine::Time::SetTimeScale(c.timeScale);
        RoutineHost host;
        int gameFrame = -1;
        int realFrame = -1;
        const int start = Engine::Time::FrameCount();
        auto waitGame = [&]() -> Routine {
            co_await Engine::WaitForSeconds(1);
            gameFrame = Engine::Time::FrameCount() - start;
        };
        auto waitReal = [&]() -> Routine {
            co_await Engine::WaitForSecondsRealtime(1);
            realFrame = Engine::Time::FrameCount() - start;
        };
        host.StartRoutine(waitGame());
        host.StartRoutine(waitReal());
        for (int i = 0; i < 25; ++i) Step(0.1);
        // Allow one frame of float rounding at the boundary.
        EXPECT_NEAR(gameFrame, c.gameFrames, 1);
        EXPECT_NEAR(realFrame, c.realFrames, 1);
    }
    Engine::Time::SetTimeScale(0);
    RoutineHost host;
    bool resumed = false;
    auto paused = [&]() -> Routine {
        co_await Engine::WaitForSeconds(0.5);
        resumed = true;
    };
    host.StartRoutine(paused());
    Step(1.0, 5);
    EXPECT_FALSE(resumed) << "game time stands still at scale 0";
}

TEST_F(RoutineTest, StartsAtOnceAndEveryWaitResumesLater) {
    RoutineHost host;
    std::vector<std::string> trace;
    auto routine = [&]() -> Routine {
        trace.push_back("start");
        co_await Engine::NextFrame();
        trace.push_back("frame " + std::to_string(Engine::Time::FrameCount()));
        co_await Engine::EndOfFrame();
        trace.push_back("end of frame " + std::to_string(Engine::Time::FrameCount()));
        co_await Engine::WaitForSeconds(0);
        trace.push_back("zero seconds " + std::to_string(Engine::Time::FrameCount()));
    };
    auto handle = host.StartRoutine(routine());
    EXPECT_EQ(trace, (std::vector<std::string>{"start"}));
    EXPECT_TRUE(handle.IsRunning());
    Step(0.1, 3);
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "frame 1", "end of frame 1", "zero seconds 2"}));
    EXPECT_TRUE(handle.IsDone());
    EXPECT_EQ(host.RunningRoutineCount(), 0u);
}

// A routine that waits for the end of a frame with work acts at the same ends of frames as its
// twin that wakes at every end of frame to look: work that comes between frames, during a frame
// and at the end of a frame after the routines' turn (the stage's callbacks run after them).
TEST_F(RoutineTest, EndOfFrameWhenActsAtTheEndsOfFrameALoopOverEveryEndOfFrameActsAt) {
    RoutineHost host;
    int forWaiting = 0;
    int forLooping = 0;
    std::vector<int> waited;
    std::vector<int> looped;
    auto waiting = [&]() -> Routine {
        for (;;) {
            while (forWaiting > 0) {
                --forWaiting;
                waited.push_back(Engine::Time::FrameCount());
            }
            co_await Engine::EndOfFrameWhen([&] { return forWaiting > 0; });
        }
    };
    auto looping = [&]() -> Routine {
        for (;;) {
            while (forLooping > 0) {
                --forLooping;
                looped.push_back(Engine::Time::FrameCount());
            }
            co_await Engine::EndOfFrame();
        }
    };
    const auto give = [&] {
        ++forWaiting;
        ++forLooping;
    };
    give();  // before the start: taken at once
    host.StartRoutine(waiting());
    host.StartRoutine(looping());
    int frameOfUpdate = -1;
    int frameOfEnd = -1;
    player->AddStageCallback(Engine::FrameStage::Update, [&] {
        if (Engine::Time::FrameCount() == frameOfUpdate) give();
    });
    player->AddStageCallback(Engine::FrameStage::EndOfFrame, [&] {
        if (Engine::Time::FrameCount() == frameOfEnd) give();
    });
    Step(0.1, 2);
    give();  // between frames 2 and 3
    frameOfUpdate = 5;
    frameOfEnd = 7;
    Step(0.1, 8);
    EXPECT_EQ(waited, (std::vector<int>{0, 3, 5, 8}));
    EXPECT_EQ(looped, waited);

    // A condition that throws is logged and ends its routine.
    bool resumed = false;
    auto failing = [&]() -> Routine {
        co_await Engine::EndOfFrameWhen([]() -> bool { throw std::runtime_error("no answer"); });
        resumed = true;
    };
    auto handle = host.StartRoutine(failing());
    Step();
    EXPECT_TRUE(handle.IsDone());
    EXPECT_FALSE(resumed);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 1u);
}

// A routine that waits on a signal acts in the same frames as its twin that asks its condition at
// every check, for both forms of wait, with work that comes between frames, during a frame and at
// the end of a frame after the routines' turn; its condition is asked only after a raise, and a
// raise with nothing to do (the condition still false) is lowered again, so idle frames ask
// nothing.
TEST_F(RoutineTest, ASignalledWaitActsInTheFramesOfItsTwinThatAsksEveryTime) {
    for (const bool atEndOfFrame : {true, false}) {
        SCOPED_TRACE(atEndOfFrame ? "EndOfFrameWhen" : "WaitUntil");
        RoutineHost host;
        Engine::RoutineSignal signal;
        int forSignalled = 0;
        int forAsking = 0;
        int asked = 0;
        std::vector<int> signalled;
        std::vector<int> asking;
        auto waitOnSignal = [&]() -> Routine {
            for (;;) {
                while (forSignalled > 0) {
                    --forSignalled;
                    signalled.push_back(Engine::Time::FrameCount());
                }
                const auto condition = [&] {
                    ++asked;
                    return forSignalled > 0;
                };
                if (atEndOfFrame) {
                    co_await Engine::EndOfFrameWhen(signal, condition);
                } else {
                    co_await Engine::WaitUntil(signal, condition);
                }
            }
        };
        auto askEveryTime = [&]() -> Routine {
            for (;;) {
                while (forAsking > 0) {
                    --forAsking;
                    asking.push_back(Engine::Time::FrameCount());
                }
                const auto condition = [&] { return forAsking > 0; };
                if (atEndOfFrame) {
                    co_await Engine::EndOfFrameWhen(condition);
                } else {
                    co_await Engine::WaitUntil(condition);
                }
            }
        };
        const auto give = [&] {
            ++forSignalled;
            ++forAsking;
            signal.Raise();
        };
        host.StartRoutine(waitOnSignal());
        host.StartRoutine(askEveryTime());
        int frameOfUpdate = -1;
        int frameOfEnd = -1;
        int frameOfEmptyRaise = -1;
        const auto update = player->AddStageCallback(Engine::FrameStage::Update, [&] {
            if (Engine::Time::FrameCount() == frameOfUpdate) give();
            if (Engine::Time::FrameCount() == frameOfEmptyRaise) signal.Raise();
        });
        const auto end = player->AddStageCallback(Engine::FrameStage::EndOfFrame, [&] {
            if (Engine::Time::FrameCount() == frameOfEnd) give();
        });
        const int start = Engine::Time::FrameCount();
        Step(0.1, 2);
        EXPECT_EQ(asked, 0) << "not asked before a raise";
        give();  // between frames
        frameOfUpdate = start + 5;
        frameOfEmptyRaise = start + 6;
        frameOfEnd = start + 7;
        Step(0.1, 8);
        ASSERT_EQ(asking.size(), 3u);
        EXPECT_EQ(signalled, asking);
        // After the work, frames without a raise ask nothing.
        const int askedAfterWork = asked;
        Step(0.1, 5);
        EXPECT_EQ(asked, askedAfterWork);
        EXPECT_TRUE(signalled == asking && !signal.IsRaised());
        player->RemoveStageCallback(update);
        player->RemoveStageCallback(end);
    }
}

// With every routine parked on a signal the end-of-frame stage walks nothing, and a plain
// end-of-frame wait begun in a later frame still resumes at that frame's end.
TEST_F(RoutineTest, AnEndOfFrameWaitBegunWhileEveryOtherRoutineSleepsResumesAtThatEnd) {
    RoutineHost host;
    Engine::RoutineSignal signal;
    auto parked = [&]() -> Routine {
        for (;;) co_await Engine::EndOfFrameWhen(signal, [] { return false; });
    };
    host.StartRoutine(parked());
    Step(0.1, 3);
    int resumedAt = -1;
    int startedAt = -1;
    auto late = [&]() -> Routine {
        co_await Engine::EndOfFrame();
        resumedAt = Engine::Time::FrameCount();
    };
    const auto update = player->AddStageCallback(Engine::FrameStage::Update, [&] {
        if (startedAt < 0) {
            startedAt = Engine::Time::FrameCount();
            host.StartRoutine(late());
        }
    });
    Step(0.1, 2);
    EXPECT_EQ(resumedAt, startedAt);
    player->RemoveStageCallback(update);
}

TEST_F(RoutineTest, WaitsForConditionCallbackRoutineAndNested) {
    RoutineHost host;
    bool flag = false;
    std::function<void()> done;
    int ticks = 0;
    std::vector<std::string> trace;

    auto child = [&]() -> Routine {
        trace.push_back("child");
        co_await Engine::NextFrame();
        trace.push_back("child resumed");
    };
    auto parent = [&]() -> Routine {
        co_await Engine::WaitUntil([&] { return flag; });
        trace.push_back("condition");
        co_await Engine::WaitForCallback([&](std::function<void()> d) { done = std::move(d); });
        trace.push_back("callback");
        co_await child();
        trace.push_back("after child");
    };
    auto ticker = host.StartRoutine(Ticker(ticks));
    host.StartRoutine(parent());
    auto waiter = [&]() -> Routine {
        co_await Engine::WaitForRoutine(ticker);
        trace.push_back("ticker done");
    };
    host.StartRoutine(waiter());

    Step(0.1, 2);
    EXPECT_TRUE(trace.empty());
    flag = true;
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"condition"}));
    ASSERT_TRUE(done);
    done();
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"condition", "callback", "child"}));
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"condition", "callback", "child", "child resumed", "after child"}));

    host.StopRoutine(ticker);
    Step();
    EXPECT_EQ(trace.back(), "ticker done");
    const int ticksAtStop = ticks;
    Step();
    EXPECT_EQ(ticks, ticksAtStop);
}

TEST_F(RoutineTest, NestedFailurePropagatesToAwaitingRoutine) {
    RoutineHost host;
    std::string caught;
    auto failing = []() -> Routine {
        co_await Engine::NextFrame();
        throw std::runtime_error("nested failed");
    };
    auto parent = [&]() -> Routine {
        try {
            co_await failing();
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
    };
    host.StartRoutine(parent());
    Step();
    EXPECT_EQ(caught, "nested failed");
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
}

TEST_F(RoutineTest, ExceptionInRoutineIsLoggedAndNextFrameRuns) {
    RoutineHost host;
    int ticks = 0;
    auto failing = []() -> Routine {
        co_await Engine::NextFrame();
        throw std::runtime_error("routine failed");
    };
    auto handle = host.StartRoutine(failing());
    host.StartRoutine(Ticker(ticks));
    Step(0.1, 3);
    EXPECT_TRUE(handle.IsDone());
    EXPECT_EQ(ticks, 4) << "the other routine kept going";
    const auto exceptions = log.OfType(Engine::LogType::Exception);
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_EQ(exceptions[0].message, "std::runtime_error: routine failed");
    EXPECT_FALSE(exceptions[0].stackTrace.empty());
}

TEST_F(RoutineTest, RoutineDiesWithItsHost) {
    int alive = 0;
    // Destroyed scene object.
    auto* component = Engine::GameObject::Create("host")->AddComponent<Host>();
    auto destroyed = component->StartRoutine(Forever(alive));
    EXPECT_EQ(alive, 1);
    Engine::Object::Destroy(&component->GetGameObject());
    Step();
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(destroyed.IsDone());

    // Deactivated object stops routines; a disabled component does not.
    auto* other = Engine::GameObject::Create("other")->AddComponent<Host>();
    int ticks = 0;
    other->StartRoutine(Ticker(ticks));
    other->SetEnabled(false);
    Step();
    EXPECT_EQ(ticks, 2);
    other->GetGameObject().SetActive(false);
    Step();
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(other->RunningRoutineCount(), 0u);

    // An inactive object refuses to start one.
    auto refused = other->StartRoutine(Forever(alive));
    EXPECT_FALSE(refused);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);

    // A standalone host stops its routines when it goes away.
    {
        RoutineHost standalone;
        standalone.StartRoutine(Forever(alive));
        EXPECT_EQ(alive, 1);
    }
    EXPECT_EQ(alive, 0);
}

// The stage walks the routines as they stood when it began: one that goes during the walk,
// with its host, before its turn, is passed over and never touched again.
TEST_F(RoutineTest, ARoutineWhoseHostGoesDuringTheStageBeforeItsTurnDoesNotRun) {
    RoutineHost host;
    auto later = std::make_unique<RoutineHost>();
    int laterTicks = 0;
    auto ender = [&]() -> Routine {
        co_await Engine::NextFrame();
        later.reset();
    };
    host.StartRoutine(ender());
    later->StartRoutine(Ticker(laterTicks));
    const int before = laterTicks;
    Step(0.1, 3);
    EXPECT_EQ(laterTicks, before);
    EXPECT_EQ(host.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, RoutineMayStopAllRoutinesOfItsHostFromInside) {
    RoutineHost host;
    int alive = 0;
    int ticks = 0;
    host.StartRoutine(Forever(alive));
    auto stopper = [&]() -> Routine {
        Alive guard(alive);
        co_await Engine::NextFrame();
        host.StopAllRoutines();
        ++ticks;  // runs on to its next wait, then ends
        co_await Engine::NextFrame();
        ++ticks;
    };
    host.StartRoutine(stopper());
    EXPECT_EQ(alive, 2);
    Step(0.1, 3);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(ticks, 1);
}
