#pragma once
// The advert-energy button: shows the reward amount and runs the advert that earns it.

#include "engine/scene/Object.h"
#include "widgets/ads/AdvRewardButton.h"

namespace Engine {
class RichTextLabel;
}

namespace Varko::Ads {

/// Visible while the energy offer exists and the hint "noAds" is not active; `textCount` shows
/// the amount as a decimal integer.
class AdvEnergyButton final : public AdvRewardButton {
public:
    AdvEnergyButton() : AdvRewardButton(RewardVideoPlacement::AdvEnergy) {}
    AdvEnergyButton(const AdvEnergyButton& other);
    ENGINE_CLONEABLE(AdvEnergyButton)

    Engine::Ref<Engine::RichTextLabel> textCount;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    [[nodiscard]] IAdvReward* RewardOrNull(IAdsViewContext& context) const override;
    [[nodiscard]] bool Visible(IAdsViewContext& context, const IAdvReward* reward) const override;
    void ShowCount(std::int64_t count) override;
};

}  // namespace Varko::Ads
