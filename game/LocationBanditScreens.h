#pragma once
// Stands in for the slot-machine manager's screen and bundle look-ups until it exists.

#include <string>

#include "core/features/IBanditScreens.h"

namespace Varko::Framework {
class ILocationProgress;
}
namespace Varko::Framework::Bundles {
class BundleManager;
}

namespace Varko::Core {

/// The current slot location is the highest location the player can enter; from it the ids go
/// down to the first location whose slot-machine bundle ("bandit_" + name) is in the manifest,
/// or whose screen template ("Assets/Varko/Bandit/" + name + "/Bandit") is in the loaded bundles.
/// Main thread only; both collaborators outlive it.
class LocationBanditScreens final : public Features::IBanditScreens {
public:
    LocationBanditScreens(Framework::Bundles::BundleManager& bundleManager, const Framework::ILocationProgress& locations);

    [[nodiscard]] std::string GetBanditBundleForCurrentLocation() override;
    Engine::GameObject* InstantiateBandit() override;

private:
    Framework::Bundles::BundleManager& bundleManager;
    const Framework::ILocationProgress& locations;
};

}  // namespace Varko::Core
