#pragma once
// What the fast repair widget reaches of the game context.

namespace Varko::Features {
class IPlayerData;
class IShopWindows;
}

namespace Varko::Locations {

class LocationManager;

/// An adapter of the game context implements it and is registered under it in
/// `Framework::Contexts`; the widget finds it there with `Contexts::Find`. Each getter answers null
/// while its manager does not exist.
class IFastRepairContext {
public:
    virtual ~IFastRepairContext() = default;
    [[nodiscard]] virtual LocationManager* LocationManagerOrNull() = 0;
    /// The player's data as the features read it (tools and their changes).
    [[nodiscard]] virtual Features::IPlayerData* FeaturePlayerDataOrNull() = 0;
    /// The shop's window factory.
    [[nodiscard]] virtual Features::IShopWindows* ShopWindowsOrNull() const = 0;
};

/// The installed context as `IFastRepairContext`, or null.
[[nodiscard]] IFastRepairContext* InstalledFastRepairContextOrNull();

}  // namespace Varko::Locations
