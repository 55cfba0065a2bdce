#pragma once
// What the scene components behind `Locations::IMinigameResultContext` reach of the game context.

#include <memory>

#include "locations/attack/IMinigameResultContext.h"

namespace Varko::Locations {
class ActionAttack;
class ActionRaid;
}  // namespace Varko::Locations
namespace Varko::Ads {
class Interstitials;
class RewardedVideo;
}  // namespace Varko::Ads
namespace Varko::Features {
class IPremiumMode;
}
namespace Varko::Core {

class PopUpFactory;

/// `Locations::IMinigameResultContext` over the managers `GameContext` owns. It reaches `PopUpFactory`, `ActionRaid`,
/// `ActionAttack`, `RewardedVideo`, `Interstitials`, `IPremiumMode`. Each getter answers null while its manager does
/// not exist. Made and registered once by the game context; main thread only.
class MinigameResultContext final : public Locations::IMinigameResultContext {
public:
    MinigameResultContext(const std::unique_ptr<Core::PopUpFactory>& popUpFactory,
                          const std::unique_ptr<Locations::ActionRaid>& actionRaid,
                          const std::unique_ptr<Locations::ActionAttack>& actionAttack,
                          const std::unique_ptr<Ads::RewardedVideo>& rewardedVideo,
                          const std::unique_ptr<Ads::Interstitials>& interstitials,
                          const std::unique_ptr<Features::IPremiumMode>& hudPremium)
        : popUpFactory(popUpFactory),
          actionRaid(actionRaid),
          actionAttack(actionAttack),
          rewardedVideo(rewardedVideo),
          interstitials(interstitials),
          hudPremium(hudPremium) {}

    [[nodiscard]] Locations::ActionAttack* AttackControllerOrNull() override { return actionAttack.get(); }
    [[nodiscard]] Locations::ActionRaid* RaidControllerOrNull() override { return actionRaid.get(); }
    [[nodiscard]] Features::IPremiumMode* PremiumStateOrNull() override { return hudPremium.get(); }
    [[nodiscard]] Ads::RewardedVideo* RewardedVideoOrNull() override { return rewardedVideo.get(); }
    void TriggerInterstitial(Ads::InterstitialPlacement placement) override;
    void ShowVipOffer(std::function<void()> onComplete) override;
    void ShowRaidResultPopup(bool perfectRaid) override;

private:
    const std::unique_ptr<Core::PopUpFactory>& popUpFactory;
    const std::unique_ptr<Locations::ActionRaid>& actionRaid;
    const std::unique_ptr<Locations::ActionAttack>& actionAttack;
    const std::unique_ptr<Ads::RewardedVideo>& rewardedVideo;
    const std::unique_ptr<Ads::Interstitials>& interstitials;
    const std::unique_ptr<Features::IPremiumMode>& hudPremium;
};

}  // namespace Varko::Core
