#pragma once
// What the location reward windows reach of the game context.

#include <cstdint>
#include <functional>

namespace Varko::Ads {
enum class RewardVideoPlacement : std::int32_t;
}
namespace Varko::Core {
class GameSpeedupController;
class PopUpFactory;
}  // namespace Varko::Core
namespace Varko::Features {
class IPlayerData;
class IPromoController;
class IShopWindows;
}  // namespace Varko::Features

namespace Varko::Locations {

class LocationManager;

/// An adapter of the game context implements it and is registered under it in
/// `Framework::Contexts`; the windows find it there with `Contexts::Find`. Every getter answers
/// null while its manager does not exist.
class ILocationRewardContext {
public:
    virtual ~ILocationRewardContext() = default;
    [[nodiscard]] virtual LocationManager* LocationManagerOrNull() = 0;
    [[nodiscard]] virtual Features::IPromoController* PromosOrNull() = 0;
    [[nodiscard]] virtual Core::PopUpFactory* PopUpFactoryOrNull() = 0;
    /// The auto-collect's tap speed-up goes through its external factor.
    [[nodiscard]] virtual Core::GameSpeedupController* GameSpeedupOrNull() = 0;
    /// The player's diamonds and their changes.
    [[nodiscard]] virtual Features::IPlayerData* FeaturePlayerDataOrNull() = 0;
    [[nodiscard]] virtual Features::IShopWindows* ShopWindowsOrNull() const = 0;
    /// Starts a rewarded video; `onComplete` hears whether it was watched. False when none starts.
    virtual bool ShowRewardedVideo(Ads::RewardVideoPlacement placement, std::function<void(bool)> onComplete) = 0;

protected:
    ILocationRewardContext() = default;
    ILocationRewardContext(const ILocationRewardContext&) = default;
    ILocationRewardContext& operator=(const ILocationRewardContext&) = default;
};

/// The installed context as `ILocationRewardContext`, or null.
[[nodiscard]] ILocationRewardContext* InstalledRewardContextOrNull();

}  // namespace Varko::Locations
