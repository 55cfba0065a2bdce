/*
 * Supplies the energy-specific parts that `AdvRewardButton` calls; it needs no events beyond those
 * the base class subscribes to.
 */
#include "widgets/ads/AdvEnergyButton.h"

#include <string>

#include "engine/ui/RichTextLabel.h"
#include "services/ads/AdvRewardActors.h"
#include "widgets/ads/AdsViewContext.h"

namespace Varko::Ads {

AdvEnergyButton::AdvEnergyButton(const AdvEnergyButton& other) : AdvRewardButton(other), textCount(other.textCount) {}

void AdvEnergyButton::OnCloned(const Engine::CloneMap& map) {
    AdvRewardButton::OnCloned(map);
    // The copied reference still names the original's label; the map turns it into the clone's
    // counterpart.
    textCount = map.Map(textCount);
}

IAdvReward* AdvEnergyButton::RewardOrNull(IAdsViewContext& context) const { return context.AdvEnergyOrNull(); }

bool AdvEnergyButton::Visible(IAdsViewContext& context, const IAdvReward* reward) const {
    // The null test comes first, so a missing reward counts as no offer.
    return IsAdvEnergyButtonVisible(reward != nullptr && reward->Active(), context.IsHintActive(NO_ADS_HINT));
}

void AdvEnergyButton::ShowCount(std::int64_t count) {
    if (Engine::RichTextLabel* text = textCount.Get()) text->SetText(std::to_string(count));
}

}  // namespace Varko::Ads
