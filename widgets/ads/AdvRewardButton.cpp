/*
 * Keeps an advert button's visibility and amount up to date and starts the advert on a click.
 * `OnEnable` subscribes to the click, the reward and the hints, then updates once; `OnDisable`
 * undoes exactly that. Subclasses choose the reward, the visibility rule and the display through
 * the virtual methods.
 */
#include "widgets/ads/AdvRewardButton.h"

#include "core/views/framework/IViewContext.h"
#include "engine/ui/Button.h"
#include "services/ads/AdvRewardActors.h"
#include "widgets/ads/AdsViewContext.h"

namespace Varko::Ads {

// The subscription state is left out, so a clone starts unsubscribed and makes its own in
// `OnEnable`.
AdvRewardButton::AdvRewardButton(const AdvRewardButton& other)
    : GameBehaviour(other), button(other.button), placement(other.placement) {}

void AdvRewardButton::OnCloned(const Engine::CloneMap& map) { button = map.Map(button); }

void AdvRewardButton::OnEnable() {
    Engine::Button* target = button.Get();
    IAdsViewContext* context = AdsContextOrNull();
    // `subscribed` stops a second call from adding the handlers twice. It stays false when the
    // button or context is missing, so a later `OnEnable` tries again.
    if (target == nullptr || context == nullptr || subscribed) return;
    subscribed = true;
    // Remembered apart from `button`, so the listener is removed from the button it was added to.
    clickedButton = target;
    clickId = target->OnClick().AddListener([this] { OnClick(); });
    updatedReward = RewardOrNull(*context);
    if (updatedReward != nullptr) updatedId = updatedReward->EvUpdated.Subscribe([this] { UpdateButton(); });
    hintChanged = context->HintChangedOrNull();
    if (hintChanged != nullptr) {
        hintId = hintChanged->Subscribe([this](const std::string& key) {
            if (key == NO_ADS_HINT) UpdateButton();
        });
    }
    SubscribeMore(*context);
    // Changes made while disabled raised no update here, so the state is read afresh.
    UpdateButton();
}

void AdvRewardButton::OnDisable() {
    if (!subscribed) return;
    subscribed = false;
    if (Engine::Button* target = clickedButton.Get()) target->OnClick().RemoveListener(clickId);
    clickedButton = nullptr;
    if (updatedReward != nullptr) updatedReward->EvUpdated.Unsubscribe(updatedId);
    updatedReward = nullptr;
    if (hintChanged != nullptr) hintChanged->Unsubscribe(hintId);
    hintChanged = nullptr;
    UnsubscribeMore();
}

void AdvRewardButton::UpdateButton() {
    Engine::Button* target = button.Get();
    IAdsViewContext* context = AdsContextOrNull();
    if (target == nullptr || context == nullptr) return;
    const IAdvReward* reward = RewardOrNull(*context);
    target->GetGameObject().SetActive(Visible(*context, reward));
    ShowCount(reward != nullptr ? reward->Count() : 0);
}

void AdvRewardButton::OnClick() {
    IAdsViewContext* context = AdsContextOrNull();
    if (context == nullptr) return;
    IAdvReward* reward = RewardOrNull(*context);
    RewardedVideo* rewardedVideo = context->RewardedVideoOrNull();
    Framework::IViewContext* viewContext = Framework::GameBehaviour::ContextOrNull();
    Core::Counters* counters = viewContext != nullptr ? viewContext->CountersOrNull() : nullptr;
    // The managers are fetched at the click, and one missing makes it do nothing.
    if (reward == nullptr || rewardedVideo == nullptr || counters == nullptr) return;
    WatchAdvertForReward(*rewardedVideo, *counters, placement, *reward);
}

}  // namespace Varko::Ads
