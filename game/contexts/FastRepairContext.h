#pragma once
// What the scene components behind `Locations::IFastRepairContext` reach of the game context.

#include <memory>

#include "locations/build/IFastRepairContext.h"

namespace Varko::Locations {
class LocationManager;
}
namespace Varko::Features {
class IPlayerData;
}
namespace Varko::Shop {
class ShopController;
}
namespace Varko::Core {

/// `Locations::IFastRepairContext` over the managers `GameContext` owns. It reaches `LocationManager`, `IPlayerData`,
/// `ShopController`. Each getter answers null while its manager does not exist. Made and registered once by the game
/// context; main thread only.
class FastRepairContext final : public Locations::IFastRepairContext {
public:
    FastRepairContext(const std::unique_ptr<Locations::LocationManager>& locationManager,
                      const std::unique_ptr<Features::IPlayerData>& shopPlayerData,
                      const std::unique_ptr<Shop::ShopController>& shop)
        : locationManager(locationManager), shopPlayerData(shopPlayerData), shop(shop) {}

    [[nodiscard]] Locations::LocationManager* LocationManagerOrNull() override { return locationManager.get(); }
    [[nodiscard]] Features::IPlayerData* FeaturePlayerDataOrNull() override { return shopPlayerData.get(); }
    [[nodiscard]] Features::IShopWindows* ShopWindowsOrNull() const override;

private:
    const std::unique_ptr<Locations::LocationManager>& locationManager;
    const std::unique_ptr<Features::IPlayerData>& shopPlayerData;
    const std::unique_ptr<Shop::ShopController>& shop;
};

}  // namespace Varko::Core
