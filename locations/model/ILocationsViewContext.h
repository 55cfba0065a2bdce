#pragma once
// What the location model's scene components reach of the game context.

namespace Varko::Core {
class ConfigManager;
}

namespace Varko::Locations {

class LocationShieldList;

/// An adapter of the game context implements it and is registered under it in
/// `Framework::Contexts`; the components find it there with `Contexts::Find`. Null while the
/// manager does not exist.
class ILocationsViewContext {
public:
    virtual ~ILocationsViewContext() = default;
    [[nodiscard]] virtual LocationShieldList* LocationShieldListOrNull() = 0;
    /// The location screens read the locations' configuration assets through it.
    [[nodiscard]] virtual Core::ConfigManager* ConfigManagerOrNull() { return nullptr; }
};

/// The installed context's shield list, or null.
[[nodiscard]] LocationShieldList* InstalledShieldListOrNull();

}  // namespace Varko::Locations
