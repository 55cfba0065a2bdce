#pragma once
// What the scene components behind `Locations::ILocationsViewContext` reach of the game context.

#include <memory>

#include "locations/model/ILocationsViewContext.h"

namespace Varko::Locations {
class LocationShieldList;
}
namespace Varko::Core {

class ConfigManager;

/// `Locations::ILocationsViewContext` over the managers `GameContext` owns. It reaches `ConfigManager`,
/// `LocationShieldList`. Each getter answers null while its manager does not exist. Made and registered once by the
/// game context; main thread only.
class LocationsContext final : public Locations::ILocationsViewContext {
public:
    LocationsContext(const std::unique_ptr<Core::ConfigManager>& configManager,
                     const std::unique_ptr<Locations::LocationShieldList>& locationShieldList)
        : configManager(configManager), locationShieldList(locationShieldList) {}

    [[nodiscard]] Locations::LocationShieldList* LocationShieldListOrNull() override {
        return locationShieldList.get();
    }
    [[nodiscard]] Core::ConfigManager* ConfigManagerOrNull() override { return configManager.get(); }

private:
    const std::unique_ptr<Core::ConfigManager>& configManager;
    const std::unique_ptr<Locations::LocationShieldList>& locationShieldList;
};

}  // namespace Varko::Core
