/*
 * Gives the ad widgets access to managers that may not exist yet. The context holds references to
 * the owners' unique_ptr slots, so a manager created later is seen by the next call without
 * registering again.
 */
#include "game/contexts/AdsContext.h"

#include "locations/model/LocationManager.h"
#include "progression/player/PlayerData.h"
#include "progression/tutorial/HintManager.h"
#include "services/ads/AdvRewardActors.h"
#include "services/ads/Offerwall.h"
#include "services/ads/RewardedVideo.h"
#include "widgets/ads/AdvCoinsButton.h"

namespace Varko::Core {

// Converting to the IAdvReward base needs the complete type, which the header only
// forward-declares.
Ads::IAdvReward* AdsContext::AdvCoinsOrNull() { return advCoins.get(); }

Ads::IAdvReward* AdsContext::AdvEnergyOrNull() { return advEnergy.get(); }

bool AdsContext::IsHintActive(std::string_view key) { return hintManager && hintManager->CheckHintActive(key); }

Engine::Event<const std::string&>* AdsContext::HintChangedOrNull() {
    return hintManager ? &hintManager->HintChanged : nullptr;
}

// Fields whose manager is missing keep the values the caller put in.
void AdsContext::FillLocationInputs(Ads::AdvCoinsButtonInputs& inputs) {
    if (player) {
        inputs.hasRepairTool = player->ToolExists(BrisenKovald::Enums::ItemType::toolRepair);
        inputs.repairToolAmount = player->ToolAmount(BrisenKovald::Enums::ItemType::toolRepair);
    }
    if (locationManager) {
        inputs.canFastRepair = locationManager->CanFastRepair(locationManager->ActiveLocation());
        inputs.activeLocationBuilt = locationManager->IsActiveLocationBuilt();
    }
}

// The event itself exists from the start, but is withheld until there is player data.
Engine::Event<>* AdsContext::RepairToolsChangedOrNull() { return player ? &repairToolsChanged : nullptr; }

}  // namespace Varko::Core
