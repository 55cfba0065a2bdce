#pragma once
// The HUD's score bonus booster.

#include "slot/bonuses/views/BonusPresentation.h"

namespace Varko::Bonuses {

/// Shows the bonus of its widget's type; its information window is the score booster's.
class ScoresBooster final : public BonusPresentation {
public:
    ENGINE_CLONEABLE(ScoresBooster)

    ScoresBooster() = default;
    ScoresBooster(const ScoresBooster&) = default;

    void ShowBonusInfo() override;
    void AnimateBooster();
};

}  // namespace Varko::Bonuses
