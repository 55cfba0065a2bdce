#pragma once
// What the location model's scene components reach of the game context.

namespace Varko::Locations {

class LocationShieldList;

/// The object that the game context installs with `GameBehaviour::SetContext` implements it next
/// to `IViewContext`; the components find it by a cast. Null while the manager does not exist.
class ILocationsViewContext {
public:
    virtual ~ILocationsViewContext() = default;
    [[nodiscard]] virtual LocationShieldList* LocationShieldListOrNull() = 0;
};

/// The installed context's shield list, or null.
[[nodiscard]] LocationShieldList* InstalledShieldListOrNull();

}  // namespace Varko::Locations
