#pragma once
// Decides whether the rate-the-app pop-up may show after milestone locations.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace Varko::Core {
class ConfigManager;
class PopUpFactory;
}  // namespace Varko::Core
namespace Varko::Framework {
class ILocationProgress;
}
namespace Varko::Services {
class ExternalStorage;
class MobileEnvironmentApi;
}  // namespace Varko::Services

namespace Varko::RateApp {

/// The prompt shows once per configured milestone range and never after the player pressed the
/// rate button; the first test after a new location is unlocked never passes. Made once by the
/// game context; `prevLastLocationId` lives for the whole run (a restart only drops `Env`).
/// Main thread only.
class RateAppController final {
public:
    static constexpr std::string_view RATE_APP_LOCATION = "RateAppLoction";
    static constexpr std::string_view RATE_APP = "RateApp";

    /// Shows the pop-up and calls the on-show action.
    using ShowPopup = std::function<void(std::function<void()> onShow)>;

    RateAppController(Services::ExternalStorage& storage, Core::PopUpFactory& popUpFactory,
                      Core::ConfigManager& configManager, const Framework::ILocationProgress& locationManager);
    /// With any way of showing the pop-up (tools and tests).
    RateAppController(Services::ExternalStorage& storage, ShowPopup showPopup, Core::ConfigManager& configManager,
                      const Framework::ILocationProgress& locationManager);

    /// Throws `AssetNotFoundException` when it must read the configuration and no bundle holds it.
    [[nodiscard]] bool CanShowRateAppWindow();
    void TryShowRateApp();
    void RateApp();
    void Initialize(std::shared_ptr<const Services::MobileEnvironmentApi> env);
    void Reset();

private:
    Services::ExternalStorage& storage;
    ShowPopup showPopup;
    Core::ConfigManager& configManager;
    const Framework::ILocationProgress& locationManager;
    std::shared_ptr<const Services::MobileEnvironmentApi> Env;
    std::int32_t prevLastLocationId = -1;
};

}  // namespace Varko::RateApp
