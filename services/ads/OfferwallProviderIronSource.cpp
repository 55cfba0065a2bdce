/*
 * Drives the offerwall of the process-wide IronSource instance. `Init` hands over the player's ids
 * and consent, starts the SDK and connects handlers that do nothing but log; availability and
 * showing then go straight to the SDK. The `subscribed` flag ties `Init`, `Reset` and the
 * destructor together, so the handlers are connected at most once and released once.
 */
#include "services/ads/OfferwallProviderIronSource.h"

#include "engine/Log.h"
#include "platform/ads/IronSource.h"
#include "platform/publisher/Kvol.h"

namespace Varko::Ads {

using Platform::Ads::IronSource;
using Platform::Ads::IronSourceError;

OfferwallProviderIronSource::OfferwallProviderIronSource(Core::Secret appKey) : appKey(std::move(appKey)) {}

OfferwallProviderIronSource::~OfferwallProviderIronSource() { Unsubscribe(); }

// May be called again: ids, consent and SDK start are repeated with the new values, while the
// handlers from the first call stay connected. The ids and the consent go in before the SDK's own
// `Init`, so that it starts with them already set.
OfferwallProvider& OfferwallProviderIronSource::Init(const std::string& userId,
                                                     const std::map<std::string, std::string>& params) {
    IronSource& sdk = IronSource::Instance();
    sdk.SetDynamicUserId(userId);
    sdk.SetUserId(userId);
    // The player's own answer on the agreement page, never a fixed yes.
    sdk.SetConsent(Platform::Publisher::Kvol::Instance().GdprAdvertisingConsent());
    sdk.Init(appKey.Reveal(), {Platform::Ads::AdUnit::Offerwall});
    Engine::Log::Info("[OfferwallIronSourceProvider][Init]");
    // A second subscription would overwrite the stored ids, and the first set of handlers could
    // then no longer be released.
    if (subscribed) {
        Engine::Log::Error("[OfferwallIronSourceProvider][Init] Offerwall has been already subscribed to events");
    } else {
        // The position of each id is what `Unsubscribe` relies on: 0 is closed, 1 opened, 2 show
        // failed, 3 credited, 4 credits failed and 5 available. The handlers capture nothing, so
        // they do not depend on this object.
        sdkSubscriptions = {
            sdk.OfferwallClosedEvent.Subscribe(
                [] { Engine::Log::Info("[OfferwallIronSourceProvider][OfferwallClosedEvent]"); }),
            sdk.OfferwallOpenedEvent.Subscribe(
                [] { Engine::Log::Info("[OfferwallIronSourceProvider][OfferwallOpenedEvent]"); }),
            sdk.OfferwallShowFailedEvent.Subscribe([](const IronSourceError& error) {
                Engine::Log::InfoF("[OfferwallIronSourceProvider][OfferwallShowFailedEvent] Error code: {0}, state: {1}",
                                   error.code, error.description);
            }),
            sdk.OfferwallAdCreditedEvent.Subscribe([](const std::map<std::string, std::string>& credits) {
                Engine::Log::Info("[OfferwallIronSourceProvider][OfferwallAdCreditedEvent]");
                for (const auto& [key, value] : credits) {
                    Engine::Log::InfoF("[OfferwallIronSourceProvider][OfferwallAdCreditedEvent] {0} {1}", key, value);
                }
            }),
            sdk.GetOfferwallCreditsFailedEvent.Subscribe([](const IronSourceError& error) {
                Engine::Log::InfoF(
                    "[OfferwallIronSourceProvider][GetOfferwallCreditsFailedEvent] Error code: {0}, state: {1}",
                    error.code, error.description);
            }),
            sdk.OfferwallAvailableEvent.Subscribe([](bool available) {
                Engine::Log::InfoF("[OfferwallIronSourceProvider] [OfferwallAvailableEvent] avaiable: {0}", available);
            }),
        };
        subscribed = true;
    }
    // An empty map is not passed on, so parameters set by an earlier call are not replaced by it.
    if (!params.empty()) sdk.SetOfferwallCustomParams(params);
    return *this;
}

// Does nothing until `Init` has subscribed, which also keeps `at` from throwing on an empty list.
// Clearing the flag lets a later `Init` subscribe again, and makes the destructor's call after
// `Reset` harmless.
void OfferwallProviderIronSource::Unsubscribe() {
    if (!subscribed) return;
    IronSource& sdk = IronSource::Instance();
    sdk.OfferwallClosedEvent.Unsubscribe(sdkSubscriptions.at(0));
    sdk.OfferwallOpenedEvent.Unsubscribe(sdkSubscriptions.at(1));
    sdk.OfferwallShowFailedEvent.Unsubscribe(sdkSubscriptions.at(2));
    sdk.OfferwallAdCreditedEvent.Unsubscribe(sdkSubscriptions.at(3));
    sdk.GetOfferwallCreditsFailedEvent.Unsubscribe(sdkSubscriptions.at(4));
    sdk.OfferwallAvailableEvent.Unsubscribe(sdkSubscriptions.at(5));
    sdkSubscriptions.clear();
    subscribed = false;
}

void OfferwallProviderIronSource::Reset() {
    Engine::Log::Info("[OfferwallIronSourceProvider][Reset]");
    Unsubscribe();
}

bool OfferwallProviderIronSource::IsOfferwallAvailable() {
    const IronSource& sdk = IronSource::Instance();
    // The SDK's word is not enough: without an advertiser id the offerwall counts as unavailable.
    return sdk.IsOfferwallAvailable() && !sdk.GetAdvertiserId().empty();
}

void OfferwallProviderIronSource::ShowOfferwall() {
    Engine::Log::Info("[OfferwallIronSourceProvider][ShowOfferwall]");
    IronSource::Instance().ShowOfferwall();
}

}  // namespace Varko::Ads
