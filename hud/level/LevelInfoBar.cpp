/*
 * Turns the ticking count into a fill share of the stored score range.
 */
#include "hud/level/LevelInfoBar.h"

#include <algorithm>

#include "engine/ui/Image.h"

namespace Varko::Hud {

void LevelInfoBar::SetProgress(std::int64_t start, std::int64_t next) {
    if (start == startLevelScores && next == nextLevelScores) return;
    startLevelScores = start;
    nextLevelScores = next;
    const auto from = static_cast<double>(start);
    const auto to = static_cast<double>(next);
    // With a count of 150, a new range 100..200 restarts at 100 and runs to newCount again; a
    // count of exactly 100 or 200 is left alone.
    if (currentCount > from && currentCount < to) {
        currentCount = from;
        AnimateCount(newCount, -1);
    }
    // An empty range 500..500 is stored as 500..501, so a count of 500 fills 0.
    if (start == next) nextLevelScores = next + 1;
}

void LevelInfoBar::Render() {
    Engine::Image* image = progressSprite.Get();
    if (image == nullptr) return;
    const double span = static_cast<double>(nextLevelScores) - static_cast<double>(startLevelScores);
    // Before its first range (0..0) the bar is empty, never NaN.
    const double fill = span > 0 ? (currentCount - static_cast<double>(startLevelScores)) / span : 0.0;
    image->SetFillAmount(static_cast<float>(std::clamp(fill, 0.0, 1.0)));
}

}  // namespace Varko::Hud
