#pragma once
// What the fast repair widget reaches of the game context.

namespace Varko::Features {
class IPlayerData;
class IShopWindows;
}

namespace Varko::Locations {

class LocationManager;

/// The object that the game context installs with `GameBehaviour::SetContext` implements it next
/// to `IViewContext`; the widget finds it by a cast. Each getter answers null while its manager
/// does not exist.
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
