/*
 * Runs number counters frame by frame and checks what they show, when they stop and how often they
 * report it. Each fixture builds its component on a fresh object; a test sets a start value, asks
 * for a target and moves time on with Step, whose argument is in seconds. Completion is counted in
 * plain integers, so a callback that comes twice or not at all shows as a wrong number.
 */
#include <gtest/gtest.h>

#include "assets/text/TextFormatEntity.h"
#include "widgets/counters/CounterView.h"
#include "widgets/counters/TweenCounter.h"
#include "widgets/counters/ViewTicker.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RichTextLabel.h"
#include "tests/widgets/WidgetTestFixture.h"

namespace {

using Varko::Bandit::ViewTicker;
using Varko::Util::Components::TweenCounter;
using Varko::Util::UI::CounterView;

class ViewTickerTest : public VarkoTest::WidgetTest {
protected:
    // The listener adds to the fixture's counter, which all tickers of one test share, so a test
    // that makes several resets it before each.
    ViewTicker* MakeTicker() {
        auto* ticker = Engine::GameObject::Create("Bar")->AddComponent<ViewTicker>();
        ticker->evAnimComplete.AddListener([this] { ++completions; });
        return ticker;
    }
    int completions = 0;
};

// Two shortcuts share the loop: 40 to 40 with time -1 has no distance to cover, and 0 to 70 with
// time 0 has no duration. Neither completes inside the call; the ticker counts as animating until
// the next frame.
TEST_F(ViewTickerTest, UnchangedTargetOrZeroTimeCompletesOnTheNextFrame) {
    for (const float time : {-1.0F, 0.0F}) {
        completions = 0;
        ViewTicker* ticker = MakeTicker();
        ticker->SetCount(time < 0 ? 40 : 0);
        ticker->AnimateCount(time < 0 ? 40 : 70, time);
        EXPECT_TRUE(ticker->IsAnimating());
        Step();
        EXPECT_FALSE(ticker->IsAnimating()) << time;
        EXPECT_EQ(completions, 1) << time;
        EXPECT_EQ(ticker->CurrentCount(), time < 0 ? 40.0 : 70.0);
    }
}

// An idle ticker is off the update stage; a count started after it rested runs as from the start.
TEST_F(ViewTickerTest, CountsLinearlyOverTheDefaultTimeForANegativeTime) {
    ViewTicker* ticker = MakeTicker();
    ticker->SetCount(100);
    Step();
    Step();
    EXPECT_TRUE(ticker->UpdatesPaused());
    ticker->AnimateCount(200, -1);
    // A negative time picks the default duration. A quarter second takes 100 to 125 on the way to
    // 200, so that default is one second.
    Step(0.25);
    EXPECT_NEAR(ticker->CurrentCount(), 125.0, 1e-3);
    // A new request restarts from the number shown now.
    ticker->AnimateCount(300, 0.5F);
    // The second run starts at 125 and has 175 to cover in 0.5 s, so halfway it shows 125 + 87.5 =
    // 212.5.
    Step(0.25);
    EXPECT_NEAR(ticker->CurrentCount(), 212.5, 1e-3);
    Step(0.25);
    EXPECT_EQ(ticker->CurrentCount(), 300.0);
    // The request replaced halfway raises no completion of its own; the two requests together
    // report one.
    EXPECT_EQ(completions, 1);
    Step();
    EXPECT_TRUE(ticker->UpdatesPaused());
    EXPECT_EQ(completions, 1);
}

class CounterViewTest : public VarkoTest::WidgetTest {
protected:
    CounterViewTest() {
        auto* object = Engine::GameObject::Create("Counter");
        label = object->AddComponent<Engine::RichTextLabel>();
        counter = object->AddComponent<CounterView>();
        counter->valueText = label;
        counter->tickSoundId = "Tick";
        counter->SubscribeStop(this, [this](CounterView&) { ++stops; });
    }
    Engine::RichTextLabel* label = nullptr;
    CounterView* counter = nullptr;
    int stops = 0;
};

TEST_F(CounterViewTest, TargetEqualToTheShownValuePlaysNoSoundAndStartsNoRun) {
    counter->SetValue(50);
    counter->SetTargetValue(50);
    // Restart returns false when there is no distance to count.
    EXPECT_FALSE(counter->Restart());
    EXPECT_FALSE(counter->IsPlaying());
    EXPECT_FALSE(Playing("Tick"));
}

TEST_F(CounterViewTest, RunCountsWithTickSoundAndStopsOnceAtTheTarget) {
    counter->SetValue(100);
    counter->SetTargetValue(200);
    EXPECT_TRUE(counter->IsPlaying());
    EXPECT_TRUE(Playing("Tick"));
    // Half the distance is covered after 0.15 s. The next step of 0.2 s goes past the end of the
    // run, and the value still stops exactly at 200.
    Step(0.15);
    EXPECT_EQ(counter->Value(), 150);
    Step(0.2);
    EXPECT_EQ(counter->Value(), 200);
    EXPECT_FALSE(counter->IsPlaying());
    EXPECT_EQ(stops, 1);
    Step();
    EXPECT_EQ(label->Text(), "200");
}

TEST_F(CounterViewTest, StopHandlerIsHeldOnceAndGetToTargetWhileIdleRaisesNoStop) {
    // The constructor has already subscribed under this same owner. The single stop expected at
    // the end shows that a second subscription does not add a second call.
    counter->SubscribeStop(this, [this](CounterView&) { ++stops; });
    counter->SetValue(7);
    // The addition is relative to the value: 7 + 3 gives the target 10.
    counter->SetAdditionValue(3);
    counter->GetToTarget();
    EXPECT_EQ(stops, 0);
    Step();
    EXPECT_EQ(label->Text(), "10");
    counter->SetTargetValue(20);
    Step(1.0);
    EXPECT_EQ(stops, 1);
}

class TweenCounterTest : public VarkoTest::WidgetTest {
protected:
    TweenCounterTest() {
        auto* object = Engine::GameObject::Create("Score");
        text = object->AddComponent<Varko::Framework::TextFormatEntity>();
        counter = object->AddComponent<TweenCounter>();
        counter->textCount = text;
    }
    // Reads the item that fills the "text" slot of the format; empty while no such item has been
    // set.
    std::string Label() const {
        for (const auto& item : text->GetFormatItems()) {
            if (item.id == "text") return item.ToString();
        }
        return {};
    }
    Varko::Framework::TextFormatEntity* text = nullptr;
    TweenCounter* counter = nullptr;
};

TEST_F(TweenCounterTest, RunEndsAtTheTargetAndCallsBackOnce) {
    int done = 0;
    counter->UpdateValue(100, 0.5F, [&] { ++done; });
    EXPECT_TRUE(counter->IsAnimating());
    // Adding 10 instead of 1 tells the callbacks apart: if the second were kept, done would not
    // end at 1.
    counter->UpdateValue(100, 0.5F, [&] { done += 10; });  // same target: nothing
    Step(0.25);
    EXPECT_GT(counter->PaintedVal(), 0);
    EXPECT_LT(counter->PaintedVal(), 100);
    Step(0.3);
    EXPECT_FALSE(counter->IsAnimating());
    EXPECT_EQ(counter->PaintedVal(), 100);
    EXPECT_EQ(Label(), "100");
    EXPECT_EQ(done, 1);
}

TEST_F(TweenCounterTest, SetValueKillsARunAndRawFormatWritesPlainDigits) {
    int done = 0;
    counter->UpdateValue(1000, 1.0F, [&] { ++done; });
    Step(0.1);
    counter->useRawStringFormat = true;
    // Setting a value cuts the run off after 0.1 s of its 1.0 s, yet the run's callback still
    // fires, once. The raw format is switched on first so that this write already uses it.
    counter->SetValue(-5);
    EXPECT_FALSE(counter->IsAnimating());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Label(), "-5");
    // A zero time writes the label and the value inside the call, so no frame is stepped before
    // the checks.
    counter->UpdateValue(12345, 0.0F);
    EXPECT_EQ(Label(), "12345");
    EXPECT_EQ(counter->PaintedVal(), 12345);
}

}  // namespace
