#pragma once
// A number label driven by a tween, written into a composed-text item.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"

namespace Engine {
class Tweener;
}
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Vibration::Settings {
class VibrationPattern;
}

namespace Varko::Util::Components {

/// Tweens the painted number towards `pointValue` and writes it into placeholder
/// `textFormatItemId` of `textCount`. The tween dies with the component.
class TweenCounter : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(TweenCounter)

    TweenCounter() = default;
    /// A copy holds no tween.
    TweenCounter(const TweenCounter& other);

    [[nodiscard]] std::int64_t PaintedVal() const { return paintedVal; }
    [[nodiscard]] std::int64_t PointValue() const { return pointValue; }
    [[nodiscard]] float DefaultDurationInSec() const { return defaultDurationInSec; }
    [[nodiscard]] bool IsAnimating() const { return tweener != nullptr; }

    /// Counts to `to` over `durationInSec` (negative: the default); nothing when `to` is already
    /// the target. `onComplete` runs once when the run ends, completed or killed.
    void UpdateValue(std::int64_t to, float durationInSec, std::function<void()> onComplete = {});
    void ApplyDelta(std::int64_t delta, float durationInSec) { UpdateValue(pointValue + delta, durationInSec); }
    /// Shows `value` at once; a running tween is killed.
    void SetValue(std::int64_t value);
    void UpdateLabel(std::int64_t value);
    void DisposeTweener();

    Engine::Ref<Framework::TextFormatEntity> textCount;
    std::string soundId;
    std::shared_ptr<Vibration::Settings::VibrationPattern> stopVibrationPattern;
    std::string textFormatItemId = "text";
    float defaultDurationInSec = 1.0F;
    bool useRawStringFormat = false;

    void OnCloned(const Engine::CloneMap& map) override;

protected:
    void OnDestroy() override;

private:
    void FadeOutSound();

    std::int64_t pointValue = 0;
    std::int64_t paintedVal = 0;
    std::shared_ptr<Engine::Tweener> tweener;
};

}  // namespace Varko::Util::Components
