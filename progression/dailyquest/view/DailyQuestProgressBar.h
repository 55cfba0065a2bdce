#pragma once
// The animated bar of the daily quest: a fraction of its length with an "n/max" counter.

#include <cstdint>
#include <functional>
#include <limits>

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Engine {
class Slider;
class TextLabel;
}

namespace Varko::DailyQuest::View {

/// Shows `Value` (0..1) on its slider and "n/max" on its counter, n = the shown fraction of
/// `MaxCounterNumber`. A new `TargetValue` runs from the shown value to the target over
/// `Duration` seconds (with `isSpeedConstant`, the time of the full length), shaped by the curve;
/// the end raises `stopEvent`. Values are compared exactly; two NaN count as equal. A run of no
/// length or time finishes at the next frame, and a fraction that is not a number shows 0.
class DailyQuestProgressBar : public Engine::Component {
public:
    ENGINE_CLONEABLE(DailyQuestProgressBar)
    DailyQuestProgressBar() = default;
    /// A copy starts without subscribers.
    DailyQuestProgressBar(const DailyQuestProgressBar& other);

    /// current / total, or 0 when the total is 0 or the quotient is not a number.
    [[nodiscard]] static float Ratio(double current, double total);

    [[nodiscard]] float Value() const { return currentValue; }
    /// Target and shown value at once, without animation.
    void SetValue(float value);
    [[nodiscard]] float TargetValue() const { return targetValue; }
    /// Starts the run from the shown value.
    void SetTargetValue(float value);
    [[nodiscard]] std::int64_t MaxCounterNumber() const { return maxCounterNumber; }
    void SetMaxCounterNumber(std::int64_t value);
    [[nodiscard]] float Duration() const { return duration; }
    void SetDuration(float value) { duration = value; }
    [[nodiscard]] bool IsPlaying() const { return isPlaying; }
    [[nodiscard]] bool IsTargetChanged() const { return !Same(targetValue, currentValue); }
    [[nodiscard]] bool Pause() const { return pause; }
    void SetPause(bool value) { pause = value; }
    /// False when the target is the shown value; otherwise starts the run.
    bool Restart();
    /// Jumps to the target; a running animation stops and raises `stopEvent`.
    void GetToTarget();
    void OnStop() { stopEvent.Invoke(*this); }

    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::TextLabel> counterLabel;
    /// Over 0..1; linear when empty.
    std::function<float(float)> animationCurve;
    float duration = 3;
    bool isSpeedConstant = false;
    Engine::Event<DailyQuestProgressBar&> stopEvent;

protected:
    void OnEnable() override { invalidState = true; }
    void Update() override;

private:
    [[nodiscard]] static bool Same(float a, float b);
    void Advance(float deltaTime);
    void Redraw();

    float targetValue = std::numeric_limits<float>::lowest();
    float currentValue = std::numeric_limits<float>::lowest();
    float startValue = 0;
    float finishValue = 0;
    float ratioSpeed = 0;
    float ratio = 0;
    bool isPlaying = false;
    bool invalidState = false;
    bool invalidMaximumNumber = false;
    std::int64_t maxCounterNumber = std::numeric_limits<std::int64_t>::lowest();
    std::int64_t prevCounterNumber = std::numeric_limits<std::int64_t>::lowest();
    bool pause = false;
};

}  // namespace Varko::DailyQuest::View
