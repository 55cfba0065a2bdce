/*
 * Supplies the coins-specific parts that `AdvRewardButton` calls: which reward to use, when to
 * show the button, how to write the amount, and one more event that triggers an update.
 */
#include "widgets/ads/AdvCoinsButton.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "services/ads/AdvRewardActors.h"
#include "widgets/ads/AdsViewContext.h"

namespace Varko::Ads {

// `toolsChanged` and `toolsId` are not copied, so a clone never drops the original's subscription.
AdvCoinsButton::AdvCoinsButton(const AdvCoinsButton& other) : AdvRewardButton(other), textCount(other.textCount) {}

void AdvCoinsButton::OnCloned(const Engine::CloneMap& map) {
    AdvRewardButton::OnCloned(map);
    textCount = map.Map(textCount);
}

IAdvReward* AdvCoinsButton::RewardOrNull(IAdsViewContext& context) const { return context.AdvCoinsOrNull(); }

bool AdvCoinsButton::Visible(IAdsViewContext& context, const IAdvReward* reward) const {
    AdvCoinsButtonInputs inputs;
    inputs.offerExists = reward != nullptr && reward->Active();
    inputs.noAdsHintActive = context.IsHintActive(NO_ADS_HINT);
    // Comes after the other fields and may leave its own untouched; the defaults of `inputs` then
    // decide.
    context.FillLocationInputs(inputs);
    return IsAdvCoinsButtonVisible(inputs);
}

void AdvCoinsButton::ShowCount(std::int64_t count) {
    if (Framework::TextFormatEntity* text = textCount.Get()) {
        text->SetFormatItem(Framework::TextFormatItem::FromNumber("count", count, 0));
    }
}

void AdvCoinsButton::SubscribeMore(IAdsViewContext& context) {
    toolsChanged = context.RepairToolsChangedOrNull();
    if (toolsChanged != nullptr) toolsId = toolsChanged->Subscribe([this] { UpdateButton(); });
}

void AdvCoinsButton::UnsubscribeMore() {
    if (toolsChanged != nullptr) toolsChanged->Unsubscribe(toolsId);
    // Null marks that no subscription is held, so a repeated call does nothing.
    toolsChanged = nullptr;
}

}  // namespace Varko::Ads
