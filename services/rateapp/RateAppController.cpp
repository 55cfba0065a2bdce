/*
 * Combines the player's last location, the configured milestones and two stored values to decide
 * on the prompt. `TryShowRateApp` runs the test and gives the pop-up an action that stores the
 * location it was shown at; `RateApp` stores the flag that ends all further prompts. `Env` is
 * needed only for the review link.
 */
#include "services/rateapp/RateAppController.h"

#include "assets/config/ConfigManager.h"
#include "popups/factory/PopUpFactory.h"
#include "services/screentime/ILocationProgress.h"
#include "engine/Application.h"
#include "services/environment/MobileEnvironmentApi.h"
#include "services/rateapp/RateAppConfig.h"
#include "services/storage/ExternalStorage.h"

namespace Varko::RateApp {

RateAppController::RateAppController(Services::ExternalStorage& storage, Core::PopUpFactory& popUpFactory,
                                     Core::ConfigManager& configManager,
                                     const Framework::ILocationProgress& locationManager)
    : RateAppController(
          storage, [&popUpFactory](std::function<void()> onShow) { popUpFactory.ShowRateAppPopup(std::move(onShow)); },
          configManager, locationManager) {}

RateAppController::RateAppController(Services::ExternalStorage& storage, ShowPopup showPopup,
                                     Core::ConfigManager& configManager,
                                     const Framework::ILocationProgress& locationManager)
    : storage(storage), showPopup(std::move(showPopup)), configManager(configManager), locationManager(locationManager) {}

bool RateAppController::CanShowRateAppWindow() {
    const std::int32_t last = locationManager.LastLocation();
    // The test also changes state: with a new last location of 12, the first call remembers it and
    // returns false, and only the next call goes on to the checks below.
    if (last != prevLastLocationId) {
        prevLastLocationId = last;
        return false;
    }
    if (storage.GetInt(RATE_APP, 0) != 0) return false;
    const std::int32_t shownAt = storage.GetInt(RATE_APP_LOCATION, -1);
    const auto config = configManager.GetRateAppConfig<RateAppConfig>();
    for (const std::int32_t milestone : config->locations) {
        // With the prompt last shown at 4 and the last location 12, milestone 3 fails and 10
        // passes. Once 12 is stored, 10 no longer passes.
        if (shownAt < milestone && milestone <= last) return true;
    }
    return false;
}

void RateAppController::TryShowRateApp() {
    if (!CanShowRateAppWindow() || !showPopup) return;
    // The location is read when the pop-up runs the action, not when the test passed. The action
    // captures `this`, so the controller must outlive it.
    showPopup([this] { storage.SetInt(RATE_APP_LOCATION, locationManager.LastLocation()); });
}

void RateAppController::RateApp() {
    // Stored first, whether or not a link can be opened.
    storage.SetInt(RATE_APP, 1);
    if (Env && !Env->AppReviewUrl.empty()) Engine::Application::OpenURL(Env->AppReviewUrl);
}

void RateAppController::Initialize(std::shared_ptr<const Services::MobileEnvironmentApi> env) { Env = std::move(env); }

void RateAppController::Reset() { Env.reset(); }

}  // namespace Varko::RateApp
