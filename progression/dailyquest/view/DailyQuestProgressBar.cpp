/*
 * Animates a slider and its "n/max" label from one fraction to another. `SetValue` jumps, while
 * `SetTargetValue` starts a run that `Update` advances each frame unless paused. Changes only set
 * `invalidState`, and the next `Update` redraws before it advances, so each step of a run appears
 * one frame later. `stopEvent` tells of a run's end, whether it got there by time or through
 * `GetToTarget`.
 */
#include "progression/dailyquest/view/DailyQuestProgressBar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Time.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TextLabel.h"

namespace Varko::DailyQuest::View {

DailyQuestProgressBar::DailyQuestProgressBar(const DailyQuestProgressBar& other)
    : Component(other),
      slider(other.slider),
      counterLabel(other.counterLabel),
      animationCurve(other.animationCurve),
      duration(other.duration),
      isSpeedConstant(other.isSpeedConstant) {}

void DailyQuestProgressBar::OnCloned(const Engine::CloneMap& map) {
    slider = map.Map(slider);
    counterLabel = map.Map(counterLabel);
}

float DailyQuestProgressBar::Ratio(double current, double total) {
    // An empty total gives 0 instead of a division by zero; 3 of 5 gives 0.6.
    if (total == 0) return 0;
    const double quotient = current / total;
    return std::isfinite(quotient) ? static_cast<float>(quotient) : 0.0F;
}

// NaN never equals itself, so without the second test a NaN target would count as a change on
// every call.
bool DailyQuestProgressBar::Same(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

void DailyQuestProgressBar::SetValue(float value) {
    if (Same(currentValue, value) && Same(targetValue, value)) return;
    targetValue = value;
    currentValue = value;
    // A jump ends a current run without raising `stopEvent`.
    isPlaying = false;
    invalidState = true;
}

void DailyQuestProgressBar::SetTargetValue(float value) {
    if (Same(targetValue, value)) return;
    targetValue = value;
    Restart();
}

void DailyQuestProgressBar::SetMaxCounterNumber(std::int64_t value) {
    if (maxCounterNumber == value) return;
    maxCounterNumber = value;
    invalidMaximumNumber = true;
    invalidState = true;
}

bool DailyQuestProgressBar::Restart() {
    if (Same(targetValue, currentValue)) return false;
    // A target changed in mid-run starts from where the bar stands now, so it doesn't leap back.
    startValue = currentValue;
    finishValue = targetValue;
    ratio = 0;
    // At constant speed `duration` is the time for a full bar: with a duration of 2, going from
    // 0.4 to 0.6 takes 0.4 seconds. Otherwise every run takes `duration`, whatever its length.
    const float time = isSpeedConstant ? std::fabs(targetValue - currentValue) * duration : duration;
    // A run of no time (or of no measurable length) ends at the next frame, never at an
    // infinite or undefined speed.
    if (time > 0 && std::isfinite(time)) {
        ratioSpeed = 1.0F / time;
    } else {
        ratioSpeed = 0;
        ratio = 1;
    }
    isPlaying = true;
    return true;
}

void DailyQuestProgressBar::GetToTarget() {
    currentValue = targetValue;
    invalidState = true;
    if (!isPlaying) return;
    isPlaying = false;
    ratio = 1;
    stopEvent.Invoke(*this);
}

void DailyQuestProgressBar::Update() {
    if (invalidState) {
        invalidState = false;
        Redraw();
    }
    if (isPlaying && !pause) Advance(Engine::Time::DeltaTime());
}

void DailyQuestProgressBar::Advance(float deltaTime) {
    ratio += ratioSpeed * deltaTime;
    if (ratio >= 1) {
        ratio = 1;
        // The run is fully settled before `stopEvent`, and the method returns right after it, so a
        // handler may set a new target without having it overwritten here.
        isPlaying = false;
        currentValue = finishValue;
        invalidState = true;
        stopEvent.Invoke(*this);
        return;
    }
    const float shaped = animationCurve ? animationCurve(ratio) : ratio;
    currentValue = startValue + (finishValue - startValue) * shaped;
    invalidState = true;
}

void DailyQuestProgressBar::Redraw() {
    const float shown = std::isfinite(currentValue) ? currentValue : 0.0F;
    if (auto* bar = slider.Get()) bar->SetValue(shown);
    auto* label = counterLabel.Get();
    if (label == nullptr) return;
    // The fraction before the first value is the lowest float: the count is clamped to the
    // 64-bit range instead of overflowing it.
    const double raw = static_cast<double>(shown) * static_cast<double>(maxCounterNumber) + 0.1;
    // The 0.1 in `raw` makes up for fractions that round down as floats: 7 of 10 is stored
    // slightly below 0.7 and would otherwise truncate to 6.
    const double bounded = std::isfinite(raw) ? std::clamp(std::trunc(raw), -9.2e18, 9.2e18) : 0.0;
    const auto n = static_cast<std::int64_t>(bounded);
    // The slider moves on every redraw, but the text is rebuilt only when the whole count or the
    // maximum has changed.
    if (n == prevCounterNumber && !invalidMaximumNumber) return;
    prevCounterNumber = n;
    invalidMaximumNumber = false;
    label->SetText(std::to_string(n) + "/" + std::to_string(maxCounterNumber));
}

}  // namespace Varko::DailyQuest::View
