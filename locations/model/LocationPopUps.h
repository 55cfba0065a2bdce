#pragma once
// The location model's windows, opened through the pop-up factory.

#include <string_view>
#include <vector>

#include "locations/model/ILocationPopUps.h"

namespace Varko::Core {
class PopUpFactory;
}

namespace Varko::Locations {

/// The three shield windows come from the bundles ("Assets/Varko/LocationShield/…"); each is
/// optional, so a missing template is logged as an error and nothing opens. The VIP auto-collect
/// window is the map's `AutoloccectTownRewardsPopup`, opened at once.
class LocationPopUps final : public ILocationPopUps {
public:
    static constexpr std::string_view NO_SHIELDS = "LocationShield/NoLocationShieldsPopUp";
    static constexpr std::string_view WAIT_FOR_END = "LocationShield/WaitForEndShieldsPopUp";
    static constexpr std::string_view ACTIVATE = "LocationShield/ActivateLocationShieldsPopUp";

    /// The factory outlives this.
    explicit LocationPopUps(Core::PopUpFactory& factory) : factory(factory) {}

    void ShowAutocollectVipLocationBonusPopup(const std::vector<LocationReward>& reweards,
                                              const std::vector<BrisenKovald::Server::ItemOrBonus>& aggregated) override;
    void ShowNoLocationShieldsPopUp() override;
    void ShowWaitForEndShieldsPopUp() override;
    void ShowActivateLocationShieldsPopUp() override;

    /// Registers the code-built templates of the three shield windows at their project paths.
    static void RegisterTemplates();
    /// The relative paths of those templates (the bundles hold references to them).
    [[nodiscard]] static const std::vector<std::string_view>& TemplatePaths();

private:
    void ShowOptional(std::string_view tag, std::string_view relativePath, std::string_view missing);

    Core::PopUpFactory& factory;
};

}  // namespace Varko::Locations
