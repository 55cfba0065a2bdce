#pragma once
// What the advert-coins and advert-energy buttons share: their subscriptions and the click.

#include <string>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "services/ads/RewardVideoPlacement.h"

namespace Engine {
class Button;
}

namespace Varko::Ads {

class IAdsViewContext;
class IAdvReward;

/// While enabled, and only when `button` is set: listens to the button's click, to the actor's
/// `EvUpdated` and to hint changes (a change of the hint "noAds" updates), then updates once.
/// Disabling drops every subscription. A click runs `WatchAdvertForReward` for the placement.
class AdvRewardButton : public Framework::GameBehaviour {
public:
    /// The hint that hides every advert button.
    static constexpr const char* NO_ADS_HINT = "noAds";

    /// Runs the rewarded video for the button's reward; nothing without the managers.
    void OnClick();
    /// Recomputes the visibility and the shown amount.
    void UpdateButton();

    Engine::Ref<Engine::Button> button;

protected:
    explicit AdvRewardButton(RewardVideoPlacement placement) : placement(placement) {}
    /// A copy starts without subscriptions.
    AdvRewardButton(const AdvRewardButton& other);

    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] virtual IAdvReward* RewardOrNull(IAdsViewContext& context) const = 0;
    /// The button's visibility given the offer and the context.
    [[nodiscard]] virtual bool Visible(IAdsViewContext& context, const IAdvReward* reward) const = 0;
    /// Shows the amount.
    virtual void ShowCount(std::int64_t count) = 0;
    /// Extra subscriptions of one button kind.
    virtual void SubscribeMore(IAdsViewContext& /*context*/) {}
    virtual void UnsubscribeMore() {}

private:
    RewardVideoPlacement placement;
    bool subscribed = false;
    Engine::Ref<Engine::Button> clickedButton;
    Engine::SubscriptionId clickId = 0;
    IAdvReward* updatedReward = nullptr;
    Engine::SubscriptionId updatedId = 0;
    Engine::Event<const std::string&>* hintChanged = nullptr;
    Engine::SubscriptionId hintId = 0;
};

}  // namespace Varko::Ads
