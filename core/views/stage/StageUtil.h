#pragma once

#include "engine/Math.h"

namespace Varko::Framework {

/// The logical stage the screens are laid out on: between 360 × 640 and 480 × 860 units,
/// whatever the device's screen. Sizes are (width, height).
class StageUtil final {
public:
    StageUtil() = delete;

    [[nodiscard]] static Engine::Vector2 GetMinStageSize() { return {360.0f, 640.0f}; }
    [[nodiscard]] static Engine::Vector2 GetMaxStageSize() { return {480.0f, 860.0f}; }

    /// The size of the screen's safe area in pixels; the whole screen when the safe area is
    /// unusable (logged). Throws `GamePanicException` when the screen is unusable too.
    [[nodiscard]] static Engine::Vector2 ScreenSizePixels();
    /// The stage size in units for the current safe area.
    [[nodiscard]] static Engine::Vector2 ComputeStageSize();
    /// The stage size for a safe area of that size in pixels; throws `GamePanicException` when it
    /// is not positive.
    [[nodiscard]] static Engine::Vector2 ComputeStageSize(Engine::Vector2 screenPixels);
    /// Pixels per stage unit for the current safe area.
    [[nodiscard]] static float ComputePixelScale();
    [[nodiscard]] static float ComputePixelScale(Engine::Vector2 screenPixels);
};

}  // namespace Varko::Framework
