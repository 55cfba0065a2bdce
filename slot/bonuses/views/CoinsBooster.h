#pragma once
// The HUD's coin-bonus booster: the running coin factor, and the celebration of a boosted win.

#include <string>

#include "engine/scene/Object.h"
#include "slot/bonuses/views/BonusPresentation.h"

namespace Varko::Bonuses {

/// Shows the first `BanditCoinsFactor` bonus; keeps its last factor. Its information window opens
/// also without a running bonus (empty).
class CoinsBooster final : public BonusPresentation {
public:
    ENGINE_CLONEABLE(CoinsBooster)

    CoinsBooster() = default;
    CoinsBooster(const CoinsBooster& other);

    [[nodiscard]] BonusAspectBase* GetBonusAspect() const override;
    void ShowBonusInfo() override;
    void UpdateState() override;
    [[nodiscard]] bool IsValidBonus(BrisenKovald::Enums::BonusType type) const override;

    /// Fires "Effect", then flies a copy of the fly-effect template (path) from the booster to the
    /// target panel once the copy's animation reports its end, labelled "×" and the whole factor.
    void AnimateBooster(Engine::GameObject* targetPanel, float coinsBoosterFactor);
    [[nodiscard]] float Factor() const { return factor; }

    /// The registered template of the fly effect.
    std::string animTemplate;
    float flyTime = 0.5F;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    float factor = 1.0F;
};

}  // namespace Varko::Bonuses
