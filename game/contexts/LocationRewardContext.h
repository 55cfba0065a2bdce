/*
 * Gives location reward views access to the managers they need and a way to start a rewarded
 * video. The context holds references to the owners' `std::unique_ptr` variables and looks through
 * them on each call, so it can be built before the managers are. Those variables must outlive it,
 * and the pointers it returns last only as long as the managers do.
 */
#pragma once
// What the scene components behind `Locations::ILocationRewardContext` reach of the game context.

#include <memory>

#include "locations/map/rewards/ILocationRewardContext.h"

namespace Varko::Locations {
class LocationManager;
}
namespace Varko::Features {
class IPlayerData;
class IPromoController;
}  // namespace Varko::Features
namespace Varko::Shop {
class ShopController;
}
namespace Varko::Ads {
class RewardedVideo;
}
namespace Varko::Core {

class GameSpeedupController;
class PopUpFactory;

/// `Locations::ILocationRewardContext` over the managers `GameContext` owns. It reaches `PopUpFactory`,
/// `LocationManager`, `IPlayerData`, `ShopController`, `IPromoController`, `RewardedVideo`, `GameSpeedupController`.
/// Each getter answers null while its manager does not exist. Made and registered once by the game context; main thread
/// only.
class LocationRewardContext final : public Locations::ILocationRewardContext {
public:
    // Nothing is dereferenced here, so empty holders are fine. Passing a temporary holder is not:
    // it would compile, and the member would refer to a destroyed object.
    LocationRewardContext(const std::unique_ptr<Core::PopUpFactory>& popUpFactory,
                          const std::unique_ptr<Locations::LocationManager>& locationManager,
                          const std::unique_ptr<Features::IPlayerData>& shopPlayerData,
                          const std::unique_ptr<Shop::ShopController>& shop,
                          const std::unique_ptr<Features::IPromoController>& promo,
                          const std::unique_ptr<Ads::RewardedVideo>& rewardedVideo,
                          const std::unique_ptr<Core::GameSpeedupController>& gameSpeedupController)
        : popUpFactory(popUpFactory),
          locationManager(locationManager),
          shopPlayerData(shopPlayerData),
          shop(shop),
          promo(promo),
          rewardedVideo(rewardedVideo),
          gameSpeedupController(gameSpeedupController) {}

    [[nodiscard]] Locations::LocationManager* LocationManagerOrNull() override { return locationManager.get(); }
    [[nodiscard]] Features::IPromoController* PromosOrNull() override { return promo.get(); }
    [[nodiscard]] Core::PopUpFactory* PopUpFactoryOrNull() override { return popUpFactory.get(); }
    [[nodiscard]] Core::GameSpeedupController* GameSpeedupOrNull() override { return gameSpeedupController.get(); }
    [[nodiscard]] Features::IPlayerData* FeaturePlayerDataOrNull() override { return shopPlayerData.get(); }
    // Calling into `ShopController` needs its complete type, so this cannot be inline like the
    // getters above. The const covers the context only; the returned windows interface is mutable.
    [[nodiscard]] Features::IShopWindows* ShopWindowsOrNull() const override;
    // `onComplete` comes by value so that it can be moved on to the video manager without a copy.
    bool ShowRewardedVideo(Ads::RewardVideoPlacement placement, std::function<void(bool)> onComplete) override;

private:
    // Being references, these members rule out copy assignment, and a copied context would look at
    // the same holders.
    const std::unique_ptr<Core::PopUpFactory>& popUpFactory;
    const std::unique_ptr<Locations::LocationManager>& locationManager;
    const std::unique_ptr<Features::IPlayerData>& shopPlayerData;
    const std::unique_ptr<Shop::ShopController>& shop;
    const std::unique_ptr<Features::IPromoController>& promo;
    const std::unique_ptr<Ads::RewardedVideo>& rewardedVideo;
    const std::unique_ptr<Core::GameSpeedupController>& gameSpeedupController;
};

}  // namespace Varko::Core
