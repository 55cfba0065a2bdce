#pragma once
// The pop-ups the location model opens.

#include <vector>

namespace BrisenKovald::Server {
class ItemOrBonus;
}

namespace Varko::Locations {

struct LocationReward;

/// The windows of the location registry and the shields, as the pop-up factory's catalogue
/// offers them. `LocationPopUps` opens them through the factory; tests record the calls.
class ILocationPopUps {
public:
    virtual ~ILocationPopUps() = default;

    /// The VIP auto-collect window: every location's reward, then the aggregated rewards.
    virtual void ShowAutocollectVipLocationBonusPopup(const std::vector<LocationReward>& reweards,
                                                      const std::vector<BrisenKovald::Server::ItemOrBonus>& aggregated) = 0;
    /// The world shield is priced in shield tools the player lacks and has no other price.
    virtual void ShowNoLocationShieldsPopUp() = 0;
    /// No world shield can be bought now.
    virtual void ShowWaitForEndShieldsPopUp() = 0;
    /// The offer to switch the world shield on (`EnableShieldWindow`).
    virtual void ShowActivateLocationShieldsPopUp() = 0;

protected:
    ILocationPopUps() = default;
    ILocationPopUps(const ILocationPopUps&) = default;
    ILocationPopUps& operator=(const ILocationPopUps&) = default;
};

}  // namespace Varko::Locations
