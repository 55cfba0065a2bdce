#pragma once
// Easing curves: maps of the normalised time 0..1 onto the progress of a tween.

namespace Engine {

enum class Ease : int {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    InCirc,
    OutCirc,
};

/// The ease a new single tween gets; sequences start linear.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// The curve at time t. Every curve gives exactly 0 at t <= 0 and 1 at t >= 1; between them the
/// back and elastic curves overshoot below 0 or above 1.
[[nodiscard]] float EaseEvaluate(Ease ease, float t);

}  // namespace Engine
