/*
 * Counts a label from one number to another, frame by frame. A new target goes through `Restart`,
 * which freezes the run's start and finish; `Update` then advances `ratio` and derives
 * `currentValue` from it. Changes to the number only raise `invalidState`, and the next `Update`
 * writes the label. A run that ends by itself and one cut short by `GetToTarget` share `Stop`.
 */
#include "widgets/counters/CounterView.h"

#include "widgets/WidgetContext.h"
#include "engine/Time.h"
#include "engine/ui/RichTextLabel.h"
#include "services/audio/AudioController.h"
#include "services/vibration/VibrationManager.h"

namespace Varko::Util::UI {

void CounterView::SetValue(std::int64_t value) {
    if (value == currentValue) return;
    currentValue = value;
    targetValue = value;
    additionValue = 0;
    invalidState = true;
}

void CounterView::SetTargetValue(std::int64_t value) {
    if (value == targetValue) return;
    targetValue = value;
    Restart();
}

void CounterView::SubscribeStop(const void* key, std::function<void(CounterView&)> handler) {
    stopEvent.Subscribe(key, std::move(handler));
}

void CounterView::UnsubscribeStop(const void* key) { stopEvent.Unsubscribe(key); }

bool CounterView::Restart() {
    if (targetValue + additionValue == currentValue) return false;
    if (auto* audio = Framework::Widgets::AudioOrNull()) {
        if (tickSound) {
            audio->Play(Audio::AudioType::Sfx, tickSound.get());
        } else {
            audio->Play(Audio::AudioType::Sfx, tickSoundId);
        }
    }
    startValue = currentValue;
    ratio = 0;
    // Fixed for the whole run: with 50 shown, target 100 and addition 20 it counts 50 to 120, and
    // a later `SetAdditionValue` does not bend it.
    finishValue = targetValue + additionValue;
    ratioSpeed = 1.0F / duration;
    isPlaying = true;
    return true;
}

void CounterView::GetToTarget() {
    currentValue = targetValue + additionValue;
    if (isPlaying) {
        isPlaying = false;
        Stop();
    }
    invalidState = true;
}

void CounterView::Update() {
    if (invalidState) {
        invalidState = false;
        if (auto* label = valueText.Get()) label->SetText(Framework::Widgets::FormatNumber(currentValue, maxNumberOfDigits));
    }
    if (!isPlaying) return;
    ratio += ratioSpeed * Engine::Time::DeltaTime();
    if (ratio >= 1.0F) {
        ratio = 1.0F;
        // Cleared before `Stop`, so that a stop handler sees the final number and may start
        // another run.
        isPlaying = false;
        currentValue = finishValue;
        Stop();
    } else {
        const float shaped = animationCurve ? animationCurve(ratio) : ratio;
        // The cast drops the fraction: from 10 to 20 at 0.25 gives 12. The exact end comes from
        // `finishValue` above.
        currentValue = startValue + static_cast<std::int64_t>(static_cast<double>(finishValue - startValue) * shaped);
    }
    invalidState = true;
}

void CounterView::Stop() {
    stopEvent.Invoke(*this);
    if (auto* audio = Framework::Widgets::AudioOrNull()) {
        if (tickSound) audio->FadeOut(Audio::AudioType::Sfx, tickSound.get());
        audio->FadeOut(Audio::AudioType::Sfx, tickSoundId);
    }
    if (stopVibrationPattern) {
        if (auto* vibration = Framework::Widgets::VibrationOrNull()) vibration->StartVibrationPattern(stopVibrationPattern);
    }
}

}  // namespace Varko::Util::UI

namespace Varko::Util::UI {
void CounterView::OnCloned(const Engine::CloneMap& map) { valueText = map.Map(valueText); }
}  // namespace Varko::Util::UI
