#pragma once
// The HUD's score bonus booster.

#include "core/features/IScoresBooster.h"
#include "slot/bonuses/views/BonusPresentation.h"

namespace Varko::Bonuses {

/// Shows the bonus of its widget's type; its information window is the score booster's. The
/// competition points effects play it (`AnimateBooster`) as their boost flies in.
class ScoresBooster final : public BonusPresentation, public Features::IScoresBooster {
public:
    ENGINE_CLONEABLE(ScoresBooster)

    ScoresBooster() = default;
    ScoresBooster(const ScoresBooster& other) : BonusPresentation(other), Features::IScoresBooster(other) {}

    void ShowBonusInfo() override;
    /// Trigger "Effect".
    void AnimateBooster() override;
};

}  // namespace Varko::Bonuses
