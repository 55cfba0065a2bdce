/*
 * Turns the safe area in pixels into a stage size in units, and into the pixels that one unit
 * covers. The overloads without arguments read the screen and pass its size to the ones that do
 * the arithmetic, so the arithmetic can be run for any size. The pixel scale is built on the stage
 * size, and a size that cannot be used ends in an exception rather than a bad number.
 */
#include "core/views/stage/StageUtil.h"

#include <algorithm>
#include <cmath>

#include "core/failures/GamePanicException.h"
#include "engine/Log.h"
#include "engine/Screen.h"

namespace Varko::Framework {

namespace {
// NaN compares false, so a NaN size is unusable too.
bool Usable(float width, float height) { return width > 0.0f && height > 0.0f; }
}  // namespace

Engine::Vector2 StageUtil::ScreenSizePixels() {
    const Engine::Rect safeArea = Engine::Screen::SafeArea();
    if (Usable(safeArea.width, safeArea.height)) return {safeArea.width, safeArea.height};
    Engine::Log::Error("[StageUtil] safe area size is NaN or 0");
    const auto width = static_cast<float>(Engine::Screen::Width());
    const auto height = static_cast<float>(Engine::Screen::Height());
    if (Usable(width, height)) return {width, height};
    Engine::Log::Error("[StageUtil] screen size is NaN or 0");
    throw GamePanicException();
}

Engine::Vector2 StageUtil::ComputeStageSize() { return ComputeStageSize(ScreenSizePixels()); }

Engine::Vector2 StageUtil::ComputeStageSize(Engine::Vector2 screenPixels) {
    const Engine::Vector2 min = GetMinStageSize();
    const Engine::Vector2 max = GetMaxStageSize();
    const float aspect = screenPixels.x / screenPixels.y;
    // a zero, infinite or NaN aspect would slip through the clamps below as a bounded size
    if (!(aspect > 0.0f) || !std::isfinite(aspect)) throw GamePanicException();
    // A screen narrower than the minimum stage grows the height and keeps the width: 1080 × 2400
    // has aspect 0.45, so the scale is 0.5625 / 0.45 = 1.25 and the stage 360 × 800. A wider one
    // keeps the height at 640: 1536 × 2048 gives 480 × 640.
    const float scale = std::max(1.0f, (min.x / min.y) / aspect);
    const float height = std::min(max.y, min.y * scale);
    const float width = std::min(max.x, aspect * min.y * scale);
    if (!(width > 0.0f) || !(height > 0.0f)) throw GamePanicException();
    return {width, height};
}

float StageUtil::ComputePixelScale() { return ComputePixelScale(ScreenSizePixels()); }

float StageUtil::ComputePixelScale(Engine::Vector2 screenPixels) {
    const Engine::Vector2 stage = ComputeStageSize(screenPixels);
    // The smaller ratio makes the whole stage fit when a clamp changed its aspect: 2000 × 1000
    // pixels give a 480 × 640 stage and min(4.17, 1.56) = 1.56.
    const float scale = std::min(screenPixels.x / stage.x, screenPixels.y / stage.y);
    if (!(scale > 0.0f)) throw GamePanicException();
    return scale;
}

}  // namespace Varko::Framework
