#pragma once
// The HUD's gold-bar bonus booster.

#include "slot/bonuses/views/BonusPresentation.h"

namespace Varko::Bonuses {

/// Shows the bonus of its widget's type; `AnimateBooster` fires "Effect" (a gold bonus applied to
/// a jackpot win).
class GoldBooster final : public BonusPresentation {
public:
    /// Where the jackpot's win effect and the deliveries find the booster.
    static constexpr const char* TAG = "Varko/UI/GoldBonus";
    ENGINE_CLONEABLE(GoldBooster)

    GoldBooster() = default;
    GoldBooster(const GoldBooster&) = default;

    void AnimateBooster();
};

}  // namespace Varko::Bonuses
