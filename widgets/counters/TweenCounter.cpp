/*
 * Runs a number towards a target with one tween at a time, plus a sound and a closing vibration.
 * `pointValue` is the target and changes at once; `paintedVal` follows the tween and is where the
 * next run starts. Tween callbacks reach the component through a `Ref` and check it, since it may
 * be gone by then. Cleanup sits in the kill handler, which also calls the caller's callback.
 */
#include "widgets/counters/TweenCounter.h"

#include <limits>

#include "assets/text/TextFormatEntity.h"
#include "widgets/WidgetContext.h"
#include "engine/tween/Tween.h"
#include "services/audio/AudioController.h"
#include "services/vibration/VibrationManager.h"

namespace Varko::Util::Components {

TweenCounter::TweenCounter(const TweenCounter& other)
    : GameBehaviour(other),
      textCount(other.textCount),
      soundId(other.soundId),
      stopVibrationPattern(other.stopVibrationPattern),
      textFormatItemId(other.textFormatItemId),
      defaultDurationInSec(other.defaultDurationInSec),
      useRawStringFormat(other.useRawStringFormat),
      pointValue(other.pointValue),
      paintedVal(other.paintedVal) {}

void TweenCounter::OnCloned(const Engine::CloneMap& map) { textCount = map.Map(textCount); }

void TweenCounter::FadeOutSound() {
    if (auto* audio = Framework::Widgets::AudioOrNull()) audio->FadeOut(Audio::AudioType::Sfx, soundId);
}

void TweenCounter::UpdateValue(std::int64_t to, float durationInSec, std::function<void()> onComplete) {
    // Compares with the target, not the painted number; `onComplete` is dropped uncalled here.
    if (to == pointValue) return;
    pointValue = to;
    if (auto* audio = Framework::Widgets::AudioOrNull()) {
        audio->FadeOut(Audio::AudioType::Sfx, soundId);
        audio->Play(Audio::AudioType::Sfx, soundId);
    }
    DisposeTweener();
    if (durationInSec < 0) durationInSec = defaultDurationInSec;
    // A zero duration takes this path without a tween, so the stop vibration does not play.
    if (durationInSec <= std::numeric_limits<float>::min()) {
        UpdateLabel(to);
        paintedVal = to;
        if (onComplete) onComplete();
        return;
    }
    Engine::Ref<TweenCounter> self(this);
    // Read after the old tween is disposed, so a redirected count goes on from the number on
    // screen.
    const std::int64_t from = paintedVal;
    auto tween = Engine::TweenManager::Default().Float(0.0F, 1.0F, durationInSec, [self, from, to](float progress) {
        TweenCounter* counter = self.Get();
        if (counter == nullptr) return;
        // Truncates towards zero: from 100 to 50 at 0.25 is 100 - 12 = 88.
        const auto value = from + static_cast<std::int64_t>(static_cast<double>(to - from) * progress);
        counter->paintedVal = value;
        counter->UpdateLabel(value);
    });
    tween->SetTargetAlive([self] { return self.Get() != nullptr; });
    tween->OnComplete([self] {
        TweenCounter* counter = self.Get();
        if (counter == nullptr) return;
        counter->paintedVal = counter->pointValue;
        counter->UpdateLabel(counter->pointValue);
        counter->FadeOutSound();
    });
    // A raw pointer, used only for comparison; capturing the shared pointer in the tween's own
    // handler would make it keep itself alive.
    Engine::Tweener* raw = tween.get();
    tween->OnKill([self, raw, done = std::move(onComplete)] {
        if (TweenCounter* counter = self.Get()) {
            counter->FadeOutSound();
            if (counter->stopVibrationPattern) {
                if (auto* vibration = Framework::Widgets::VibrationOrNull()) {
                    vibration->StartVibrationPattern(counter->stopVibrationPattern);
                }
            }
            // By now the member may be empty or hold a newer tween, which must not be dropped.
            if (counter->tweener.get() == raw) counter->tweener.reset();
        }
        if (done) done();
    });
    tweener = std::move(tween);
}

void TweenCounter::SetValue(std::int64_t value) {
    pointValue = value;
    paintedVal = value;
    UpdateLabel(value);
    // Comes last, so the ended run's callback already reads the new value.
    DisposeTweener();
}

void TweenCounter::UpdateLabel(std::int64_t value) {
    auto* text = textCount.Get();
    if (text == nullptr) return;
    if (useRawStringFormat) {
        text->SetFormatItem(Framework::TextFormatItem::FromRawText(textFormatItemId, std::to_string(value)));
    } else {
        text->SetFormatItem(Framework::TextFormatItem::FromNumber(textFormatItemId, value, 0));
    }
}

void TweenCounter::DisposeTweener() {
    if (!tweener) return;
    // The member is emptied before `Kill`, so a handler that calls back in finds no tween to kill
    // twice, and `held` keeps this one alive meanwhile.
    auto held = std::move(tweener);
    tweener.reset();
    held->Kill();
}

void TweenCounter::OnDestroy() { DisposeTweener(); }

}  // namespace Varko::Util::Components
