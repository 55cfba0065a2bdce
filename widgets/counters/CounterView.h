#pragma once
// A number label that counts along a curve, with a tick sound, a stop vibration and a stop event.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "widgets/KeyedEvent.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"

namespace Engine {
class RichTextLabel;
}
namespace Varko::Audio::Settings {
class AudioEvent;
}
namespace Varko::Vibration::Settings {
class VibrationPattern;
}

namespace Varko::Util::UI {

/// Counts from the shown number to target + addition over `duration` seconds of game time,
/// shaped by `animationCurve`; the label shows each new number in the frame after it changed.
class CounterView : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(CounterView)

    using Curve = std::function<float(float)>;

    CounterView() = default;
    CounterView(const CounterView&) = default;

    [[nodiscard]] std::int64_t Value() const { return currentValue; }
    /// Sets the shown number and the target, clears the addition and rewrites the label; starts
    /// no run and stops none.
    void SetValue(std::int64_t value);
    [[nodiscard]] std::int64_t TargetValue() const { return targetValue; }
    /// A different target starts a run (`Restart`).
    void SetTargetValue(std::int64_t value);
    [[nodiscard]] std::int64_t AdditionValue() const { return additionValue; }
    void SetAdditionValue(std::int64_t value) { additionValue = value; }
    [[nodiscard]] float Duration() const { return duration; }
    void SetDuration(float value) { duration = value; }
    [[nodiscard]] bool IsPlaying() const { return isPlaying; }
    [[nodiscard]] bool IsValueChanged() const { return targetValue + additionValue != currentValue; }

    /// Held once per key; subscribing again replaces the handler.
    void SubscribeStop(const void* key, std::function<void(CounterView&)> handler);
    void UnsubscribeStop(const void* key);

    /// Starts a run towards target + addition; false (no sound) when it is already shown.
    bool Restart();
    /// Jumps to target + addition; a running run stops (with its stop steps).
    void GetToTarget();

    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::RichTextLabel> valueText;
    float duration = 0.3F;
    /// Progress shaping of 0..1 (linear when unset).
    Curve animationCurve;
    std::int32_t maxNumberOfDigits = 0;
    std::string tickSoundId;
    /// Takes precedence over `tickSoundId` when set.
    std::shared_ptr<const Audio::Settings::AudioEvent> tickSound;
    std::shared_ptr<Vibration::Settings::VibrationPattern> stopVibrationPattern;

protected:
    void Update() override;

private:
    void Stop();

    std::int64_t currentValue = 0;
    std::int64_t targetValue = 0;
    std::int64_t additionValue = 0;
    std::int64_t startValue = 0;
    std::int64_t finishValue = 0;
    float ratioSpeed = 0;
    float ratio = 0;
    bool isPlaying = false;
    bool invalidState = false;
    Framework::KeyedEvent<CounterView&> stopEvent;
};

}  // namespace Varko::Util::UI
