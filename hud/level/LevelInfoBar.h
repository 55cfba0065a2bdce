#pragma once
// The level panel's progress bar of the level score.

#include <cstdint>

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "widgets/counters/ViewTicker.h"

namespace Varko::Hud {

/// Fills `progressSprite` by the shown score's share of [start, next]. An empty range (start equal
/// to next) is widened by 1; before its first range the bar fills 0.
class LevelInfoBar final : public Bandit::ViewTicker {
public:
    ENGINE_CLONEABLE(LevelInfoBar)

    LevelInfoBar() = default;
    LevelInfoBar(const LevelInfoBar&) = default;

    /// Stores a new range; a shown score strictly inside it restarts the count from `start`.
    void SetProgress(std::int64_t start, std::int64_t next);
    [[nodiscard]] std::int64_t StartLevelScores() const { return startLevelScores; }
    [[nodiscard]] std::int64_t NextLevelScores() const { return nextLevelScores; }
    void Render() override;

    Engine::Ref<Engine::Image> progressSprite;

protected:
    void OnCloned(const Engine::CloneMap& map) override { progressSprite = map.Map(progressSprite); }

private:
    std::int64_t startLevelScores = 0;
    std::int64_t nextLevelScores = 0;
};

}  // namespace Varko::Hud
