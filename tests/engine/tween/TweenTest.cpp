/*
 * Drives a TweenManager with hand-fed time and checks the values its tweens write, the order and
 * number of their callbacks, and what ends them. The fixture gives each test its own manager, so
 * no tween carries over to the next. Tweens read and write test locals through captured
 * references, so the manager may be stepped only while those locals are alive. Errors thrown
 * inside a tween surface as log messages, which the fixture collects. One test hands the stepping
 * to a Player on a manual clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Player.h"
#include "engine/Time.h"
#include "engine/tween/Tween.h"

namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::TweenManager;
using Engine::Vector3;

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        m_logs = Engine::Log::MessageReceived().Subscribe(
            [this](const std::string& message, const std::string&, Engine::LogType type) {
                // Other log types are dropped, so the size and the indices of the list count
                // exceptions alone.
                if (type == Engine::LogType::Exception) exceptions.push_back(message);
            });
    }
    // The handler captures this fixture, so it has to be gone before the fixture is destroyed.
    void TearDown() override { Engine::Log::MessageReceived().Unsubscribe(m_logs); }

    /// Steps the manager `frames` times by `delta` seconds of scaled and unscaled time.
    void Step(int frames = 1, float delta = 0.125f) {
        // The default 0.125 s is exact in binary, so eight steps add up to exactly one second and
        // loop or end boundaries are hit without rounding drift.
        for (int i = 0; i < frames; ++i) manager.Update(delta, delta);
    }

    TweenManager manager;
    std::vector<std::string> exceptions;

private:
    Engine::SubscriptionId m_logs = 0;
};

TEST_F(TweenTest, TweensTheValueWithTheDefaultEaseAndCallsBackInOrder) {
    float value = 2;
    std::vector<std::string> calls;
    auto tween = manager.To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f);
    tween->OnStart([&] { calls.push_back("start"); })
        .OnUpdate([&] { calls.push_back("update"); })
        .OnComplete([&] { calls.push_back("complete"); })
        .OnKill([&] { calls.push_back("kill"); });

    Step(4);  // half way: OutQuad gives 0.75 of the way
    // OutQuad at t = 0.5 is 1 - 0.5 * 0.5 = 0.75, so the value is 2 + 8 * 0.75 = 8.
    EXPECT_FLOAT_EQ(value, 2 + 8 * 0.75f);
    Step(4);
    EXPECT_FLOAT_EQ(value, 10);
    Step(2);
    EXPECT_FLOAT_EQ(value, 10);

    EXPECT_EQ(calls.front(), "start");
    // Ten steps were made, but the tween ended on the eighth; the last two must not call back.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "update"), 8);
    // A tween that ends by itself is killed too, after its completion callback.
    EXPECT_EQ(std::vector<std::string>(calls.end() - 2, calls.end()), (std::vector<std::string>{"complete", "kill"}));
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenTest, ReadsTheStartValueWhenTheDelayEnds) {
    float value = 0;
    bool started = false;
    auto tween = manager.To([&] { return value; }, [&](float v) { value = v; }, 4.0f, 1.0f);
    tween->SetEase(Ease::Linear).SetDelay(0.25f).OnStart([&] { started = true; });

    Step();
    EXPECT_FALSE(started);
    value = 2;  // moved by someone else during the delay
    manager.Update(0.375f, 0.375f);  // 0.125 s of the delay, then 0.25 s of play
    EXPECT_TRUE(started);
    // Play starts from the 2 read at the end of the delay: 2 + (4 - 2) * 0.25 = 2.5. A start value
    // read at creation would give 1.
    EXPECT_FLOAT_EQ(value, 2.5f);
}

TEST_F(TweenTest, ConvenienceFactoriesMoveOnlyWhatTheyName) {
    Vector3 local{1, 5, 7};
    Vector3 scale{1, 1, 1};
    Engine::Color color{1, 0, 0, 1};
    float fill = -1;
    Engine::Vector2 anchored{0, 0};
    manager.To([&] { return anchored; }, [&](Engine::Vector2 v) { anchored = v; }, Engine::Vector2{4, -2}, 0.5f);
    manager.LocalMoveX([&] { return local; }, [&](Vector3 v) { local = v; }, 3.0f, 0.5f)->SetEase(Ease::Linear);
    manager.Scale([&] { return scale; }, [&](Vector3 v) { scale = v; }, 2.0f, 0.5f)->SetEase(Ease::Linear);
    manager.ColorTo([&] { return color; }, [&](Engine::Color c) { color = c; }, Engine::Color{0, 0, 1, 0}, 0.5f)
        ->SetEase(Ease::Linear);
    manager.Float(0.0f, 1.0f, 0.5f, [&](float v) { fill = v; })->SetEase(Ease::Linear);

    Step(2);
    // The setter receives a whole vector, so this y survives only if each step reads the current
    // vector and replaces x alone.
    local.y = 6;  // changed elsewhere while x moves
    Step(2);

    EXPECT_EQ(local, (Vector3{3, 6, 7}));
    EXPECT_EQ(scale, (Vector3{2, 2, 2}));
    EXPECT_EQ(color, (Engine::Color{0, 0, 1, 0}));
    EXPECT_FLOAT_EQ(fill, 1.0f);
    EXPECT_EQ(anchored, (Engine::Vector2{4, -2}));
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    struct Case {
        LoopType type;
        int loops;
        std::vector<float> expected;  // value after each 0.5 s step
    };
    // At the end of a loop that is not the last, Restart already shows the start of the next one:
    // after 1 s the value is 0, not 10. Only the last loop rests on its end value. An even Yoyo
    // count ends back at the start.
    const Case cases[] = {
        {LoopType::Yoyo, 3, {5, 10, 5, 0, 5, 10}},
        {LoopType::Yoyo, 2, {5, 10, 5, 0}},
        {LoopType::Restart, 2, {5, 0, 5, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loops);
        float value = 0;
        int completions = 0;
        auto tween = manager.To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f);
        tween->SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
        std::vector<float> seen;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            Step(1, 0.5f);
            seen.push_back(value);
        }
        EXPECT_EQ(seen, c.expected);
        // Completion is reported once for the whole run, not once per loop.
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(tween->IsActive());
    }

    float value = 0;
    auto forever = manager.To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f);
    forever->SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // Ten whole loops have passed, an even number, so the eleventh runs forward and has reached 10
    // * 0.25 = 2.5.
    Step(41, 0.25f);  // 10.25 s: a forward loop a quarter of the way
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_TRUE(forever->IsActive());
}

TEST_F(TweenTest, KillAllCompletesNothing) {
    float a = 0;
    float b = 0;
    int completions = 0;
    int kills = 0;
    int setterCalls = 0;
    manager.To([&] { return a; }, [&](float v) { a = v; ++setterCalls; }, 1.0f, 1.0f)
        ->OnComplete([&] { ++completions; })
        .OnKill([&] { ++kills; });
    auto sequence = manager.CreateSequence();
    sequence->Append(manager.To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f));
    sequence->AppendCallback([&] { ++completions; });
    sequence->OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
    Step(2);
    const int callsBefore = setterCalls;
    const float aBefore = a;

    manager.KillAll();
    // These 2.5 s would be enough to finish both one-second tweens if either had survived.
    Step(20);

    EXPECT_EQ(completions, 0);
    // One kill comes from the plain tween and one from the sequence; the tween inside the sequence
    // has no callback of its own.
    EXPECT_EQ(kills, 2);
    EXPECT_EQ(setterCalls, callsBefore);
    EXPECT_FLOAT_EQ(a, aBefore);
    EXPECT_LT(b, 1.0f);
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenTest, KillByIdWithOrWithoutCompleting) {
    float a = 0;
    float b = 0;
    float c = 0;
    int target = 0;
    int completions = 0;
    manager.To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f)->SetTarget(&target).OnComplete([&] {
        ++completions;
    });
    manager.To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f)->SetTarget(&target);
    auto other = manager.To([&] { return c; }, [&](float v) { c = v; }, 1.0f, 1.0f);
    other->SetId(8);
    Step();

    // The target's address serves as the id here. Passing true moves both tweens to their end
    // values before they die, and completions is 1 because only the first has a callback.
    EXPECT_EQ(manager.Kill(reinterpret_cast<std::uintptr_t>(&target), true), 2);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(manager.Kill(8), 1);
    EXPECT_LT(c, 1.0f);
    EXPECT_EQ(manager.Kill(8), 0);
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenTest, DeadTargetIsKilledWithoutTouchingIt) {
    auto alive = std::make_shared<bool>(true);
    float value = 0;
    int setterCalls = 0;
    bool completed = false;
    bool killed = false;
    auto tween = manager.To([&] { return value; }, [&](float v) { value = v; ++setterCalls; }, 1.0f, 1.0f);
    // The lambda holds its own shared pointer, so the flag can be read for as long as the tween
    // exists.
    tween->SetTargetAlive([alive] { return *alive; })
        .OnComplete([&] { completed = true; })
        .OnKill([&] { killed = true; });
    Step();
    *alive = false;
    const int callsBefore = setterCalls;
    // Lasts 1.25 s, longer than the tween, so a completion would show if the dead target had not
    // stopped it.
    Step(10);

    EXPECT_EQ(setterCalls, callsBefore);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(killed);
    EXPECT_FALSE(tween->IsActive());
    tween->Kill(true);  // killing a dead tween again changes nothing
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    float scaled = 0;
    float unscaled = 0;
    manager.To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f)->SetEase(Ease::Linear);
    manager.To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
        ->SetEase(Ease::Linear)
        .SetUpdate(true);
    // The first argument is scaled time, the second unscaled.
    manager.Update(0.0f, 0.5f);  // game time paused
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST_F(TweenTest, FailingCallbackOrSetterStaysWithItsTween) {
    float a = 0;
    float b = 0;
    int updates = 0;
    manager.To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f)->OnUpdate([&] {
        ++updates;
        throw std::runtime_error("callback failed");
    });
    auto broken = manager.To([&] { return b; }, [](float) { throw std::runtime_error("setter failed"); }, 1.0f, 1.0f);
    Step(2);

    EXPECT_EQ(updates, 2);  // the tween goes on after its callback failed
    EXPECT_GT(a, 0.0f);
    EXPECT_FALSE(broken->IsActive());
    // The throwing callback logs once in each of the two frames, while the setter logs once
    // because its failure ends the tween. The order is callback, setter, callback, which puts the
    // setter at index 1. The assert stops the test before that index is read from a shorter list.
    ASSERT_EQ(exceptions.size(), 3u);
    EXPECT_NE(exceptions[1].find("setter failed"), std::string::npos);
}

TEST_F(TweenTest, TweensCreatedDuringAnUpdateStartAtTheNext) {
    float a = 0;
    float b = 0;
    manager.To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.125f)->OnComplete([&] {
        manager.To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 0.25f)->SetEase(Ease::Linear);
    });
    Step();
    EXPECT_FLOAT_EQ(b, 0.0f);
    Step();
    // Only the second step counts for the new tween: 0.125 s of 0.25 s is half way.
    EXPECT_FLOAT_EQ(b, 0.5f);
}

TEST_F(TweenTest, AdvancesWithThePlayersFrameTime) {
    auto clock = std::make_shared<Engine::ManualClock>();
    Engine::Player player(clock);
    manager.AttachToPlayer(player);
    float value = 0;
    manager.To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)->SetEase(Ease::Linear);

    clock->Advance(0.25);
    player.RunFrame();
    EXPECT_FLOAT_EQ(value, 0.25f);
    Engine::Time::SetTimeScale(2.0f);
    clock->Advance(0.25);
    player.RunFrame();
    // At double scale the 0.25 s frame counts as 0.5 s, added to the earlier 0.25.
    EXPECT_FLOAT_EQ(value, 0.75f);
    // The time scale is static state, so it is put back for whatever runs next.
    Engine::Time::SetTimeScale(1.0f);

    // The player is local to this test and is destroyed before the fixture's manager, so the link
    // is cut while both exist.
    manager.DetachFromPlayer();
    clock->Advance(0.25);
    player.RunFrame();
    EXPECT_FLOAT_EQ(value, 0.75f);
}

}  // namespace
