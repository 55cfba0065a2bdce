#pragma once
// The screen the client draws on.

#include "engine/Math.h"

namespace Engine {

/// The screen: size in pixels, density and safe area (settable by the executable and tests).
class Screen final {
public:
    [[nodiscard]] static int Width();
    [[nodiscard]] static int Height();
    [[nodiscard]] static float Dpi();
    /// The part of the screen not covered by notches and bars, in pixels.
    [[nodiscard]] static Rect SafeArea();
    /// Sets the size; the safe area becomes the whole screen.
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeArea(Rect area);
    /// 1080 × 1920, 420 DPI, safe area the whole screen.
    static void Reset();
};

}  // namespace Engine
