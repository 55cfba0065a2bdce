/*
 * Carries an attribution deeplink from the SDK's listener to the web back end and keeps it in the
 * settings between runs. The constructor loads the stored value, the listener passes new ones to
 * `OnDeeplink` on the main thread, and `Init` supplies the environment. Both paths end in
 * `TryReport`.
 */
#include "services/publisher/DeeplinkHandler.h"

#include "engine/Log.h"
#include "engine/storage/StoredSettings.h"
#include "platform/publisher/Kvol.h"
#include "services/environment/MobileEnvironmentApi.h"

namespace Varko::KVOL {

using Platform::Publisher::Kvol;

DeeplinkHandler::DeeplinkHandler(Engine::StoredSettings& settings)
    : settings(settings),
      quellonAttributionDeeplink(settings.GetString(PREFS_QUELLON_ATTRIBUTION_DEEPLINK_KEY, "")),
      self(std::make_shared<DeeplinkHandler*>(this)) {
    std::weak_ptr<DeeplinkHandler*> alive = self;
    Kvol::Instance().QuellonSetAttributionListener([alive](const Platform::Publisher::QuellonAttribution& attribution) {
        // Possibly off the main thread: only the log (which queues) and the hand-over run here.
        if (attribution.deeplink.size() > kMaxDeeplinkBytes) {
            Engine::Log::Warning("[DeeplinkHandler][AttributionListener] Deeplink too long, dropped");
            return;
        }
        Engine::Log::Info("[DeeplinkHandler][AttributionListener] Deeplink: " + attribution.deeplink);
        // The text is copied into the task, which may run after `attribution` is gone. The owner
        // is looked up inside the task, since it may be destroyed while the task waits.
        Kvol::Instance().RunOnMainThread([alive, deeplink = attribution.deeplink] {
            if (auto owner = alive.lock()) (*owner)->OnDeeplink(deeplink);
        });
    });
}

DeeplinkHandler::~DeeplinkHandler() = default;

void DeeplinkHandler::OnDeeplink(const std::string& deeplink) {
    quellonAttributionDeeplink = deeplink;
    // Stored before reporting, so a link that arrives before `Init` is still there for the next
    // run.
    settings.SetString(PREFS_QUELLON_ATTRIBUTION_DEEPLINK_KEY, deeplink);
    settings.Save();
    TryReport();
}

void DeeplinkHandler::Init(std::shared_ptr<const Services::MobileEnvironmentApi> environment) {
    env = std::move(environment);
    TryReport();
}

void DeeplinkHandler::TryReport() {
    // Empty means no link, which is also the default when the settings hold none.
    if (!env || quellonAttributionDeeplink.empty()) return;
    Services::RegisterMobileAttributionRequestQuellon request;
    request.deeplink = quellonAttributionDeeplink;
    env->RegisterMobileAttribution->Do(request);
}

}  // namespace Varko::KVOL
