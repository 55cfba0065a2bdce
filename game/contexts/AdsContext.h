#pragma once
// What the scene components behind `Ads::IAdsViewContext` reach of the game context.

#include <memory>

#include "engine/Event.h"
#include "widgets/ads/AdsViewContext.h"

namespace Varko::Tutorial {
class HintManager;
}
namespace Varko::Locations {
class LocationManager;
}
namespace Varko::Player {
class PlayerData;
}
namespace Varko::Ads {
class AdvCoins;
class AdvEnergy;
class Offerwall;
class RewardedVideo;
}  // namespace Varko::Ads
namespace Varko::Core {

/// `Ads::IAdsViewContext` over the managers `GameContext` owns. It reaches `HintManager`, `LocationManager`,
/// `PlayerData`, `RewardedVideo`, `Offerwall`, `AdvEnergy`, `AdvCoins`, the `repairToolsChanged` event. Each getter
/// answers null while its manager does not exist. Made and registered once by the game context; main thread only.
class AdsContext final : public Ads::IAdsViewContext {
public:
    AdsContext(const std::unique_ptr<::Varko::Tutorial::HintManager>& hintManager,
               const std::unique_ptr<Locations::LocationManager>& locationManager,
               const std::unique_ptr<::Varko::Player::PlayerData>& player,
               const std::unique_ptr<Ads::RewardedVideo>& rewardedVideo,
               const std::unique_ptr<Ads::Offerwall>& offerwall, const std::unique_ptr<Ads::AdvEnergy>& advEnergy,
               const std::unique_ptr<Ads::AdvCoins>& advCoins, Engine::Event<>& repairToolsChanged)
        : hintManager(hintManager),
          locationManager(locationManager),
          player(player),
          rewardedVideo(rewardedVideo),
          offerwall(offerwall),
          advEnergy(advEnergy),
          advCoins(advCoins),
          repairToolsChanged(repairToolsChanged) {}

    [[nodiscard]] Ads::RewardedVideo* RewardedVideoOrNull() override { return rewardedVideo.get(); }
    [[nodiscard]] Ads::Offerwall* OfferwallOrNull() override { return offerwall.get(); }
    [[nodiscard]] Ads::IAdvReward* AdvCoinsOrNull() override;
    [[nodiscard]] Ads::IAdvReward* AdvEnergyOrNull() override;
    [[nodiscard]] bool IsHintActive(std::string_view key) override;
    [[nodiscard]] Engine::Event<const std::string&>* HintChangedOrNull() override;
    void FillLocationInputs(Ads::AdvCoinsButtonInputs& inputs) override;
    [[nodiscard]] Engine::Event<>* RepairToolsChangedOrNull() override;

private:
    const std::unique_ptr<::Varko::Tutorial::HintManager>& hintManager;
    const std::unique_ptr<Locations::LocationManager>& locationManager;
    const std::unique_ptr<::Varko::Player::PlayerData>& player;
    const std::unique_ptr<Ads::RewardedVideo>& rewardedVideo;
    const std::unique_ptr<Ads::Offerwall>& offerwall;
    const std::unique_ptr<Ads::AdvEnergy>& advEnergy;
    const std::unique_ptr<Ads::AdvCoins>& advCoins;
    Engine::Event<>& repairToolsChanged;
};

}  // namespace Varko::Core
