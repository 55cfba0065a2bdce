#pragma once
// What the attack and raid result windows and the raid screen reach of the game context beside
// the build screen's.

#include <functional>

#include "services/ads/InterstitialPlacement.h"

namespace Varko::Ads {
class RewardedVideo;
}
namespace Varko::Features {
class IPremiumMode;
}

namespace Varko::Locations {

class ActionAttack;
class ActionRaid;

/// An adapter of the game context implements it and is registered under it in
/// `Framework::Contexts`; the result windows find it there.
class IMinigameResultContext {
public:
    virtual ~IMinigameResultContext() = default;
    [[nodiscard]] virtual ActionAttack* AttackControllerOrNull() = 0;
    [[nodiscard]] virtual ActionRaid* RaidControllerOrNull() = 0;
    [[nodiscard]] virtual Features::IPremiumMode* PremiumStateOrNull() = 0;
    [[nodiscard]] virtual Ads::RewardedVideo* RewardedVideoOrNull() = 0;
    virtual void TriggerInterstitial(Ads::InterstitialPlacement placement) = 0;
    /// The VIP offer; `onComplete` once it has closed (at once when it cannot open).
    virtual void ShowVipOffer(std::function<void()> onComplete) = 0;
    /// The raid's result window, with the perfect raid's title or the normal one.
    virtual void ShowRaidResultPopup(bool perfectRaid) = 0;
};

/// The installed context as `IMinigameResultContext`, or null.
[[nodiscard]] IMinigameResultContext* InstalledMinigameResultContextOrNull();

}  // namespace Varko::Locations
