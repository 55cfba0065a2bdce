/*
 * Checks how a Sequence lays tweens, intervals and callbacks on one time line and plays them back.
 * Each test builds a sequence through the fixture's manager, advances it in fixed steps, and
 * compares the recorded pairs of event name and frame number, so both the order and the moment of
 * each event count. Items are added before the first step, because a started sequence refuses
 * more. Loops, nesting, easing, early kills and lost targets are covered as variations of that
 * pattern.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/tween/Tween.h"

namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::Sequence;
using Engine::TweenManager;

/// Steps a manager by a fixed delta and records at which frame each named event happened.
class SequenceTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Log::SetEcho(false); }

    // The frame is read when the callback fires, not when it is made, so the record shows when the
    // event happened.
    std::function<void()> Mark(const std::string& name) {
        return [this, name] { events.push_back({name, frame}); };
    }
    // The default delta of 0.125 is exact in binary, so steps add up without rounding and land
    // precisely on times such as 0.25 or 0.75.
    void Step(int frames, float delta = 0.125f) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the update, so events of the first step carry frame 1.
            ++frame;
            manager.Update(delta, delta);
        }
    }
    // Holds target by reference, so the variable has to outlive the tween. The linear ease makes
    // expected values plain fractions of the duration.
    std::shared_ptr<Engine::Tweener> Value(float& target, float end, float duration) {
        auto tween = manager.To([&target] { return target; }, [&target](float v) { target = v; }, end, duration);
        tween->SetEase(Ease::Linear);
        return tween;
    }
    [[nodiscard]] std::vector<std::pair<std::string, int>> Events() const { return events; }

    TweenManager manager;
    int frame = 0;
    std::vector<std::pair<std::string, int>> events;
};

using EventList = std::vector<std::pair<std::string, int>>;

TEST_F(SequenceTest, CallbacksFireAtTheirFrames) {
    float value = 0;
    float joined = 0;
    auto sequence = manager.CreateSequence();
    sequence->InsertCallback(0.0f, Mark("at0"));
    sequence->AppendInterval(0.25f);
    sequence->AppendCallback(Mark("afterInterval"));
    sequence->Append(Value(value, 1.0f, 0.5f));
    // Join starts with the item appended last, at 0.25 s, and not at the end of the time line.
    // InsertCallback takes an absolute time and leaves the append position alone, so "end" still
    // falls at 0.75 s.
    sequence->Join(Value(joined, 2.0f, 0.25f));
    sequence->InsertCallback(0.5f, Mark("middle"));
    sequence->AppendCallback(Mark("end"));
    sequence->OnStart(Mark("start")).OnComplete(Mark("complete")).OnKill(Mark("kill"));

    Step(1);
    EXPECT_EQ(Events(), (EventList{{"start", 1}, {"at0", 1}}));
    Step(3);  // 0.5 s
    // The tween began at 0.25 s and lasts 0.5 s, so at 0.5 s it is halfway.
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_FLOAT_EQ(joined, 2.0f);  // joined at the same start, half as long
    Step(2);  // 0.75 s
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(Events(), (EventList{{"start", 1},
                                   {"at0", 1},
                                   {"afterInterval", 2},
                                   {"middle", 4},
                                   {"end", 6},
                                   {"complete", 6},
                                   {"kill", 6}}));
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(SequenceTest, ABigStepRunsEverythingItPassesInOrder) {
    float first = 0;
    float second = 0;
    auto firstTween = Value(first, 1.0f, 0.25f);
    firstTween->OnStart(Mark("firstStart")).OnComplete(Mark("firstDone"));
    auto secondTween = Value(second, 1.0f, 0.25f);
    secondTween->SetDelay(0.25f).OnComplete(Mark("secondDone"));  // its delay is its place
    auto sequence = manager.CreateSequence();
    sequence->AppendCallback(Mark("a"));
    sequence->Append(firstTween);
    sequence->AppendCallback(Mark("b"));
    sequence->Append(secondTween);
    sequence->AppendCallback(Mark("c"));
    sequence->OnComplete(Mark("complete"));
    // 0.25 s for the first tween, 0.25 s for the second one's delay and 0.25 s for its run.
    EXPECT_FLOAT_EQ(sequence->Duration(), 0.75f);

    // One step of 2 s jumps past the whole time line, yet each item must still start, finish and
    // call back in its place.
    Step(1, 2.0f);

    EXPECT_EQ(Events(), (EventList{{"a", 1},
                                   {"firstStart", 1},
                                   {"firstDone", 1},
                                   {"b", 1},
                                   {"secondDone", 1},
                                   {"c", 1},
                                   {"complete", 1}}));
    EXPECT_FLOAT_EQ(first, 1.0f);
    EXPECT_FLOAT_EQ(second, 1.0f);
}

TEST_F(SequenceTest, TheSequencesEaseBendsItsTimeLine) {
    for (const Ease ease : {Ease::Linear, Ease::OutSine}) {
        auto sequence = manager.CreateSequence();
        sequence->InsertCallback(0.9f, Mark(ease == Ease::Linear ? "linear" : "sineOut"));
        sequence->AppendInterval(1.5f);
        // The ease maps elapsed time to a position on the time line. With sine-out, frame 4 (0.5
        // s) stands at 0.75 s and frame 5 (0.625 s) at about 0.91 s, just past the callback at 0.9
        // s.
        sequence->SetEase(ease);
    }
    Step(12);
    // linear: 0.9 s of 1.5 is reached at 1.0 s (frame 8); sine-out: at 0.61 s (frame 5)
    EXPECT_EQ(Events(), (EventList{{"sineOut", 5}, {"linear", 8}}));
}

TEST_F(SequenceTest, YoyoRunsTheItemsBackwards) {
    float value = 0;
    auto sequence = manager.CreateSequence();
    sequence->Append(Value(value, 10.0f, 1.0f));
    sequence->InsertCallback(0.5f, Mark("half"));
    sequence->SetLoops(2, LoopType::Yoyo);
    sequence->OnComplete(Mark("complete"));
    std::vector<float> seen;
    for (int i = 0; i < 8; ++i) {
        Step(1, 0.25f);
        seen.push_back(value);
    }
    EXPECT_EQ(seen, (std::vector<float>{2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0}));
    // The callback at 0.5 s is passed twice, at 0.5 s going forward and at 1.5 s on the way back,
    // while completion comes only after both loops.
    EXPECT_EQ(Events(), (EventList{{"half", 2}, {"half", 6}, {"complete", 8}}));
}

TEST_F(SequenceTest, RestartLoopsRewindTheItems) {
    float value = 0;
    auto sequence = manager.CreateSequence();
    sequence->InsertCallback(0.0f, Mark("loopStart"));
    sequence->Append(Value(value, 10.0f, 1.0f));
    sequence->SetLoops(2);
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        Step(1, 0.5f);
        seen.push_back(value);
    }
    // At 1 s the first loop ends and the second begins in the same step, so the value reads 0 and
    // not 10, and "loopStart" fires again. The last loop has no successor and rests at 10.
    EXPECT_EQ(seen, (std::vector<float>{5, 0, 5, 10}));
    EXPECT_EQ(Events(), (EventList{{"loopStart", 1}, {"loopStart", 2}}));
}

TEST_F(SequenceTest, NestedSequencesKeepTheirOwnTimeLine) {
    auto inner = manager.CreateSequence();
    inner->AppendInterval(0.25f);
    inner->AppendCallback(Mark("inner"));
    auto outer = manager.CreateSequence();
    outer->AppendInterval(0.25f);
    outer->Append(inner);
    outer->AppendCallback(Mark("outer"));
    Step(4);
    // The inner callback sits at 0.25 s of its own time, and the inner sequence starts at 0.25 s
    // of the outer one, which gives 0.5 s or frame 4. Had the manager also run it on its own, it
    // would have fired at frame 2.
    EXPECT_EQ(Events(), (EventList{{"inner", 4}, {"outer", 4}}));
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(SequenceTest, KillWithCompleteSetsTheEndButSkipsInnerCallbacks) {
    float started = 0;
    float never = 0;
    auto sequence = manager.CreateSequence();
    sequence->Append(Value(started, 1.0f, 0.5f));
    sequence->AppendCallback(Mark("inner"));
    sequence->Append(Value(never, 3.0f, 0.5f));
    sequence->OnComplete(Mark("complete")).OnKill(Mark("kill"));
    Step(1);

    // At this point the first tween is a quarter done and the second has not begun; both are set
    // to their end values.
    sequence->Kill(true);

    EXPECT_FLOAT_EQ(started, 1.0f);
    EXPECT_FLOAT_EQ(never, 3.0f);
    EXPECT_EQ(Events(), (EventList{{"complete", 1}, {"kill", 1}}));
    // Further steps must not revive the killed sequence or add events.
    Step(4);
    EXPECT_EQ(Events().size(), 2u);
}

TEST_F(SequenceTest, ANestedTweenWithADeadTargetIsSkipped) {
    // The tween's check holds its own reference to the flag, so the flag lives as long as the
    // tween needs it.
    auto alive = std::make_shared<bool>(true);
    float value = 0;
    int setterCalls = 0;
    auto tween = manager.To([&] { return value; }, [&](float v) { value = v; ++setterCalls; }, 1.0f, 1.0f);
    tween->SetTargetAlive([alive] { return *alive; }).OnKill(Mark("tweenKilled"));
    auto sequence = manager.CreateSequence();
    sequence->Append(tween);
    sequence->AppendCallback(Mark("after"));
    sequence->OnComplete(Mark("complete"));

    Step(2);
    *alive = false;
    const int callsBefore = setterCalls;
    Step(10);

    EXPECT_EQ(setterCalls, callsBefore);
    // The tween is dropped at the first step after its target died, but its 1 s slot stays in the
    // time line, so "after" still waits until frame 8.
    EXPECT_EQ(Events(), (EventList{{"tweenKilled", 3}, {"after", 8}, {"complete", 8}}));
}

TEST_F(SequenceTest, RefusesTweensThatAreNotFresh) {
    float value = 0;
    auto running = Value(value, 1.0f, 1.0f);
    // After one step the tween is already being played by the manager, which rules it out as a
    // sequence item.
    Step(1);
    auto sequence = manager.CreateSequence();
    EXPECT_THROW(sequence->Append(running), std::logic_error);
    auto fresh = Value(value, 1.0f, 1.0f);
    sequence->Append(fresh);
    EXPECT_THROW(manager.CreateSequence()->Append(fresh), std::logic_error);  // already nested
    // Has no effect while nested, as the next check shows; otherwise the sequence would be left
    // with a dead item.
    fresh->Kill();  // a nested tween dies only with its sequence
    EXPECT_TRUE(fresh->IsActive());
    // Starts the sequence, and from here on its time line is fixed.
    Step(1);
    EXPECT_THROW(sequence->AppendInterval(1.0f), std::logic_error);  // started
}

}  // namespace
