/*
 * Bridges the shared ad SDK instance to the provider's own events. Init starts the SDK and
 * subscribes handlers that pass the advert callbacks on as events without arguments, while
 * impression revenue goes to the analytics object instead. The subscription ids lie in one vector
 * in the order they were made, and Unsubscribe depends on that order. The handlers capture this
 * object, so they have to be removed before it goes away, by Reset or by the destructor.
 */
#include "services/ads/RewardedVideoProviderIronSource.h"

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "platform/ads/IronSource.h"
#include "services/ads/AdsOnPause.h"
#include "services/payments/IRevenueAnalytics.h"

namespace Varko::Ads {

using Platform::Ads::IronSource;

RewardedVideoProviderIronSource::RewardedVideoProviderIronSource(bool skipAnalytics, Core::Secret appKey,
                                                                 Payments::IRevenueAnalytics* revenue)
    : skipAnalytics(skipAnalytics), appKey(std::move(appKey)), revenue(revenue) {}

RewardedVideoProviderIronSource::~RewardedVideoProviderIronSource() {
    // Does nothing after a Reset, which has already cleared the subscribed flag.
    Unsubscribe();
    // A provider replaced without a reset leaves no second pause forwarder behind.
    if (adsOnPauseOrNull) Engine::Object::Destroy(adsOnPauseOrNull.Get());
}

void RewardedVideoProviderIronSource::Init() {
    Engine::Log::Info("[RewardedVideoProviderIronSource][Init]");
    IronSource& sdk = IronSource::Instance();
    // Runs on every call; the two checks below keep a repeated Init from doubling the handlers or
    // the scene object.
    sdk.Init(appKey.Reveal(), {Platform::Ads::AdUnit::RewardedVideo});
    if (!subscribed) {
        // The order of this list is a contract: Unsubscribe pairs index 0 with the opened event
        // and so on up to index 7 for impressions. An entry added or moved here needs the same
        // change there.
        sdkSubscriptions = {
            sdk.RewardedVideoAdOpenedEvent.Subscribe([this] { AdOpened.Invoke(); }),
            sdk.RewardedVideoAdClosedEvent.Subscribe([this] { AdClosed.Invoke(); }),
            sdk.RewardedVideoAvailabilityChangedEvent.Subscribe([](bool) {}),
            sdk.RewardedVideoAdStartedEvent.Subscribe([this] {
                Engine::Log::Info("[RewardedVideoProviderIronSource] [RewardedVideoAdStartedEvent]");
                AdStarted.Invoke();
            }),
            sdk.RewardedVideoAdEndedEvent.Subscribe([this] {
                Engine::Log::Info("[RewardedVideoProviderIronSource] [RewardedVideoAdEndedEvent]");
                AdEnded.Invoke();
            }),
            sdk.RewardedVideoAdRewardedEvent.Subscribe([this](const Platform::Ads::IronSourcePlacement& placement) {
                Engine::Log::InfoF("[RewardedVideoProviderIronSource] [RewardedVideoAdRewardedEvent] placement: {0}",
                                   placement.placementName);
                // The placement goes no further than the log, since AdRewarded has no arguments.
                AdRewarded.Invoke();
            }),
            sdk.RewardedVideoAdShowFailedEvent.Subscribe([this](const Platform::Ads::IronSourceError& error) {
                Engine::Log::InfoF("[RewardedVideoProviderIronSource] [RewardedVideoAdShowFailedEvent] {0}",
                                   Platform::Ads::ToString(error));
                AdError.Invoke();
            }),
            sdk.ImpressionSuccessEvent.Subscribe([this](const Platform::Ads::ImpressionData& data) {
                // Whatever ad unit the impression belongs to, it is counted here.
                if (!data.revenue) return;
                // Logged before the analytics check, so the amount shows up in the log even when
                // it is not reported.
                Engine::Log::InfoF("[RewardedVideoProviderIronSource][ImpressionSuccessEvent] {0}", *data.revenue);
                if (skipAnalytics || revenue == nullptr) return;
                // The same amount goes out under two names: an impression of 0.02 gives two events
                // of 0.02 each, so adding both names together counts it twice.
                revenue->LogRevenueEvent("revenue_event", *data.revenue, "USD");
                revenue->LogRevenueEvent("revenue_ads", *data.revenue, "USD");
            }),
        };
        subscribed = true;
    }
    if (!adsOnPauseOrNull) {
        Engine::GameObject* object = Engine::GameObject::Create("AdsOnPause");
        object->SetHideFlags(Engine::HideFlags::DontSave | Engine::HideFlags::DontUnloadUnusedAsset);
        // Keeps the object across scene loads; otherwise pause forwarding would end with the scene
        // in which Init ran.
        Engine::Object::DontDestroyOnLoad(object);
        object->AddComponent<AdsOnPause>();
        adsOnPauseOrNull = object;
    }
}

void RewardedVideoProviderIronSource::Unsubscribe() {
    if (!subscribed) return;
    IronSource& sdk = IronSource::Instance();
    // The at() calls throw on a list shorter than eight ids instead of reading past its end.
    sdk.RewardedVideoAdOpenedEvent.Unsubscribe(sdkSubscriptions.at(0));
    sdk.RewardedVideoAdClosedEvent.Unsubscribe(sdkSubscriptions.at(1));
    sdk.RewardedVideoAvailabilityChangedEvent.Unsubscribe(sdkSubscriptions.at(2));
    sdk.RewardedVideoAdStartedEvent.Unsubscribe(sdkSubscriptions.at(3));
    sdk.RewardedVideoAdEndedEvent.Unsubscribe(sdkSubscriptions.at(4));
    sdk.RewardedVideoAdRewardedEvent.Unsubscribe(sdkSubscriptions.at(5));
    sdk.RewardedVideoAdShowFailedEvent.Unsubscribe(sdkSubscriptions.at(6));
    sdk.ImpressionSuccessEvent.Unsubscribe(sdkSubscriptions.at(7));
    // Ids and flag are cleared together, so a second call returns at the top and a later Init
    // subscribes afresh.
    sdkSubscriptions.clear();
    subscribed = false;
}

void RewardedVideoProviderIronSource::Reset() {
    RewardedVideoProvider::Reset();
    Unsubscribe();
    if (adsOnPauseOrNull) Engine::Object::Destroy(adsOnPauseOrNull.Get());
    // Cleared so that the destructor does not destroy the object again and the next Init creates a
    // new one.
    adsOnPauseOrNull = nullptr;
}

void RewardedVideoProviderIronSource::ValidateIntegration() { IronSource::Instance().ValidateIntegration(); }

bool RewardedVideoProviderIronSource::IsRewardedVideoAvailable() {
    return IronSource::Instance().IsRewardedVideoAvailable();
}

// Returns no result: the outcome arrives through the handlers subscribed in Init.
void RewardedVideoProviderIronSource::ShowRewardedVideo(const std::string& placement) {
    IronSource::Instance().ShowRewardedVideo(placement);
}

}  // namespace Varko::Ads
