/*
 * Forwards interstitial calls to the process-wide IronSource instance and turns its seven events
 * into the provider's own, logging each on the way. `Init` starts the SDK and connects the
 * handlers; from then on an SDK event reaches the owner as a parameterless event, and error
 * details go to the log alone. `Reset` disconnects the handlers, and the destructor runs it too,
 * because they hold `this` while the SDK instance lives on.
 */
#include "services/ads/InterstitialsProviderIronSource.h"

#include "engine/Log.h"
#include "platform/ads/IronSource.h"

namespace Varko::Ads {

using Platform::Ads::IronSource;
using Platform::Ads::IronSourceError;

InterstitialsProviderIronSource::InterstitialsProviderIronSource(Core::Secret appKey) : appKey(std::move(appKey)) {}

InterstitialsProviderIronSource::~InterstitialsProviderIronSource() { Reset(); }

bool InterstitialsProviderIronSource::IsInterstitialReady() { return IronSource::Instance().IsInterstitialReady(); }

void InterstitialsProviderIronSource::Init() {
    IronSource& sdk = IronSource::Instance();
    // The SDK starts before the handlers are connected, so an event raised inside this call is not
    // forwarded.
    sdk.Init(appKey.Reveal(), {Platform::Ads::AdUnit::Interstitial});
    // Each `Init` adds one inner list of seven ids. Their order here is a contract with `Reset`,
    // which finds the event for an id by index alone: 0 is ready, 1 load failed, up to 6 for
    // closed. A new subscription needs a matching line there.
    subscriptions.push_back({
        sdk.InterstitialAdReadyEvent.Subscribe([this] {
            Engine::Log::Info("[InterstitialsProviderIronSource] [InterstitialAdReadyEvent]");
            AdReadyEvent.Invoke();
        }),
        sdk.InterstitialAdLoadFailedEvent.Subscribe([this](const IronSourceError& error) {
            Engine::Log::InfoF("[InterstitialsProviderIronSource] [InterstitialAdLoadFailedEvent]  {0}",
                               Platform::Ads::ToString(error));
            AdLoadFailedEvent.Invoke();
        }),
        sdk.InterstitialAdShowSucceededEvent.Subscribe([this] {
            Engine::Log::Info("[InterstitialsProviderIronSource] [InterstitialAdShowSucceededEvent]");
            AdShowSucceededEvent.Invoke();
        }),
        sdk.InterstitialAdShowFailedEvent.Subscribe([this](const IronSourceError& error) {
            Engine::Log::InfoF("[InterstitialsProviderIronSource] [InterstitialAdShowFailedEvent]  {0}",
                               Platform::Ads::ToString(error));
            AdShowFailedEvent.Invoke();
        }),
        sdk.InterstitialAdClickedEvent.Subscribe([this] {
            Engine::Log::Info("[InterstitialsProviderIronSource] [InterstitialAdClickedEvent]");
            AdClickedEvent.Invoke();
        }),
        sdk.InterstitialAdOpenedEvent.Subscribe([this] {
            Engine::Log::Info("[InterstitialsProviderIronSource] [InterstitialAdOpenedEvent]");
            AdOpenedEvent.Invoke();
        }),
        sdk.InterstitialAdClosedEvent.Subscribe([this] {
            Engine::Log::Info("[InterstitialsProviderIronSource] [InterstitialAdClosedEvent]");
            AdClosedEvent.Invoke();
        }),
    });
}

// Undoes every `Init` since the last reset: after two calls the loop runs twice and releases
// fourteen ids. The list is then empty, so another call, such as the one from the destructor,
// unsubscribes nothing.
void InterstitialsProviderIronSource::Reset() {
    IronSource& sdk = IronSource::Instance();
    for (const auto& ids : subscriptions) {
        sdk.InterstitialAdReadyEvent.Unsubscribe(ids[0]);
        sdk.InterstitialAdLoadFailedEvent.Unsubscribe(ids[1]);
        sdk.InterstitialAdShowSucceededEvent.Unsubscribe(ids[2]);
        sdk.InterstitialAdShowFailedEvent.Unsubscribe(ids[3]);
        sdk.InterstitialAdClickedEvent.Unsubscribe(ids[4]);
        sdk.InterstitialAdOpenedEvent.Unsubscribe(ids[5]);
        sdk.InterstitialAdClosedEvent.Unsubscribe(ids[6]);
    }
    subscriptions.clear();
}

void InterstitialsProviderIronSource::LoadAds() { IronSource::Instance().LoadInterstitial(); }

void InterstitialsProviderIronSource::ShowAd(const std::string& placement) {
    IronSource::Instance().ShowInterstitial(placement);
}

}  // namespace Varko::Ads
