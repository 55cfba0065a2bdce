#pragma once
// The advert-coins button: shows the reward amount and runs the advert that earns it.

#include "engine/scene/Object.h"
#include "widgets/ads/AdvRewardButton.h"

namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Ads {

/// Visible while the coins offer exists, the hint "noAds" is not active, a repair tool cannot
/// repair the active location at once, and that location is not completely built; `textCount`
/// gets the number item "count". Also updates when the player's repair tools change.
class AdvCoinsButton final : public AdvRewardButton {
public:
    AdvCoinsButton() : AdvRewardButton(RewardVideoPlacement::AdvCoins) {}
    AdvCoinsButton(const AdvCoinsButton& other);
    ENGINE_CLONEABLE(AdvCoinsButton)

    Engine::Ref<Framework::TextFormatEntity> textCount;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    [[nodiscard]] IAdvReward* RewardOrNull(IAdsViewContext& context) const override;
    [[nodiscard]] bool Visible(IAdsViewContext& context, const IAdvReward* reward) const override;
    void ShowCount(std::int64_t count) override;
    void SubscribeMore(IAdsViewContext& context) override;
    void UnsubscribeMore() override;

private:
    Engine::Event<>* toolsChanged = nullptr;
    Engine::SubscriptionId toolsId = 0;
};

}  // namespace Varko::Ads
