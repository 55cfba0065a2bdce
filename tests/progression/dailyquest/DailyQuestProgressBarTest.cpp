// The daily quest's bar on the degenerate inputs a server's quest can carry: a total of 0, a run
// of no length and a run of no time must end cleanly, never at an infinite speed or with NaN shown.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"
#include "progression/dailyquest/view/DailyQuestProgressBar.h"
#include "tests/support/EngineTestFixture.h"

namespace VarkoTest {
namespace {

using Varko::DailyQuest::View::DailyQuestProgressBar;

TEST(DailyQuestProgressBarRatio, ATotalOfZeroOrAQuotientThatIsNoNumberIsZero) {
    struct Case {
        double current, total;
        float ratio;
    };
    const double inf = std::numeric_limits<double>::infinity();
    for (const Case c : {Case{3, 6, 0.5F}, Case{5, 0, 0}, Case{0, 0, 0}, Case{inf, inf, 0}, Case{1, inf, 0}, Case{inf, 1, 0}}) {
        EXPECT_EQ(DailyQuestProgressBar::Ratio(c.current, c.total), c.ratio) << c.current << "/" << c.total;
    }
}

class DailyQuestProgressBarTest : public EngineTest {
protected:
    DailyQuestProgressBarTest() {
        Engine::GameObject* object = Engine::GameObject::Create("Bar");
        bar = object->AddComponent<DailyQuestProgressBar>();
        bar->slider = object->AddComponent<Engine::Slider>();
        bar->stopEvent.Subscribe([this](DailyQuestProgressBar&) { ++stops; });
        bar->SetValue(0.25F);
        Step();
    }
    DailyQuestProgressBar* bar = nullptr;
    int stops = 0;
};

TEST_F(DailyQuestProgressBarTest, ARunOfNoLengthOrNoTimeEndsAtTheNextFrame) {
    // No length: the target is the shown value, so nothing runs (and a constant speed has no time).
    bar->isSpeedConstant = true;
    bar->SetTargetValue(0.25F);
    EXPECT_FALSE(bar->IsPlaying());
    EXPECT_FALSE(bar->Restart());
    // No time: a duration of 0 finishes at the next frame with one stop.
    bar->isSpeedConstant = false;
    bar->SetDuration(0);
    bar->SetTargetValue(1.0F);
    EXPECT_TRUE(bar->IsPlaying());
    Step();
    EXPECT_FALSE(bar->IsPlaying());
    EXPECT_EQ(bar->Value(), 1.0F);
    EXPECT_EQ(stops, 1);
    Step();
    EXPECT_FLOAT_EQ(bar->slider->Value(), 1.0F);
    // A target that is no number runs of no measurable time and shows 0, never NaN.
    bar->SetDuration(3);
    bar->isSpeedConstant = true;
    bar->SetTargetValue(std::numeric_limits<float>::quiet_NaN());
    Step();
    EXPECT_FALSE(bar->IsPlaying());
    EXPECT_EQ(stops, 2);
    Step();
    EXPECT_EQ(bar->slider->Value(), 0.0F);
}

}  // namespace
}  // namespace VarkoTest
