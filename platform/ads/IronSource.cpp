/*
 * Plays the part of an ad SDK by recording the calls made to it and, with auto-play on, scheduling
 * the matching events through Deferred::Run. Load and show calls are recorded first, so tests see
 * them even when auto-play is off or no advert is ready. An interstitial must be loaded before it
 * is shown, and showing it uses it up. All state sits in one process-wide instance, so tests need
 * Reset to keep apart.
 */
#include "platform/ads/IronSource.h"

#include <algorithm>

#include "platform/social/Deferred.h"

namespace Platform::Ads {

// Code 509 with "No ads to show" gives "509: No ads to show".
std::string ToString(const IronSourceError& error) { return std::to_string(error.code) + ": " + error.description; }

IronSource& IronSource::Instance() {
    static IronSource sdk;
    return sdk;
}

// Repeated calls add units without duplicates but replace the key. Rewarded video first, then
// rewarded video and interstitial, leaves two units and a count of 2.
void IronSource::Init(const std::string& appKey, const std::vector<AdUnit>& adUnits) {
    ++m_initCount;
    m_appKey = appKey;
    for (AdUnit unit : adUnits) {
        if (std::find(m_units.begin(), m_units.end(), unit) == m_units.end()) m_units.push_back(unit);
    }
}

void IronSource::OnApplicationPause(bool paused) { m_pauseCalls.push_back(paused); }

void IronSource::ShowRewardedVideo(const std::string& placementName) {
    m_shownRewarded.push_back(placementName);
    if (!m_autoPlay) return;
    // Availability is judged at the time of the call; changing it later does not alter an advert
    // already scheduled.
    if (!m_rewardedAvailable) {
        Deferred::Run(0, [this] { RewardedVideoAdShowFailedEvent.Invoke(IronSourceError{509, "No ads to show"}); });
        return;
    }
    Deferred::Run(0, [this] {
        RewardedVideoAdOpenedEvent.Invoke();
        RewardedVideoAdStartedEvent.Invoke();
    });
    // placementName is captured by value because the caller's string may be gone when the advert
    // ends. The reward is raised before the close, so a handler of the close event already knows
    // whether it was earned.
    Deferred::Run(m_advertSeconds, [this, placementName] {
        RewardedVideoAdRewardedEvent.Invoke(IronSourcePlacement{placementName, "reward", 1});
        RewardedVideoAdEndedEvent.Invoke();
        RewardedVideoAdClosedEvent.Invoke();
        ImpressionSuccessEvent.Invoke(ImpressionData{"rewarded_video", 0.01});
    });
}

void IronSource::LoadInterstitial() {
    ++m_interstitialLoads;
    if (!m_autoPlay) return;
    Deferred::Run(0, [this] {
        // Set inside the deferred step, so the interstitial reads as not ready until just before
        // its ready event.
        m_interstitialReady = true;
        InterstitialAdReadyEvent.Invoke();
    });
}

void IronSource::ShowInterstitial(const std::string& placementName) {
    m_shownInterstitials.push_back(placementName);
    if (!m_autoPlay) return;
    if (!m_interstitialReady) {
        Deferred::Run(0, [this] { InterstitialAdShowFailedEvent.Invoke(IronSourceError{509, "No ads to show"}); });
        return;
    }
    // Cleared at once rather than on close, so a second show without a new load takes the failure
    // branch.
    m_interstitialReady = false;
    Deferred::Run(0, [this] {
        InterstitialAdOpenedEvent.Invoke();
        InterstitialAdShowSucceededEvent.Invoke();
    });
    Deferred::Run(m_advertSeconds, [this] {
        InterstitialAdClosedEvent.Invoke();
        ImpressionSuccessEvent.Invoke(ImpressionData{"interstitial", 0.005});
    });
}

void IronSource::ShowOfferwall() {
    ++m_offerwallShows;
    if (!m_autoPlay) return;
    Deferred::Run(0, [this] {
        OfferwallOpenedEvent.Invoke();
        OfferwallClosedEvent.Invoke();
    });
}

// An event added to the class needs its line here too, or its handlers outlive Reset and run in
// the next test.
void IronSource::ClearHandlers() {
    RewardedVideoAdOpenedEvent.Clear();
    RewardedVideoAdClosedEvent.Clear();
    RewardedVideoAvailabilityChangedEvent.Clear();
    RewardedVideoAdStartedEvent.Clear();
    RewardedVideoAdEndedEvent.Clear();
    RewardedVideoAdRewardedEvent.Clear();
    RewardedVideoAdShowFailedEvent.Clear();
    ImpressionSuccessEvent.Clear();
    InterstitialAdReadyEvent.Clear();
    InterstitialAdLoadFailedEvent.Clear();
    InterstitialAdShowSucceededEvent.Clear();
    InterstitialAdShowFailedEvent.Clear();
    InterstitialAdClickedEvent.Clear();
    InterstitialAdOpenedEvent.Clear();
    InterstitialAdClosedEvent.Clear();
    OfferwallClosedEvent.Clear();
    OfferwallOpenedEvent.Clear();
    OfferwallShowFailedEvent.Clear();
    OfferwallAdCreditedEvent.Clear();
    GetOfferwallCreditsFailedEvent.Clear();
    OfferwallAvailableEvent.Clear();
}

// The values repeat the member initialisers in the class and must change together with them.
void IronSource::Reset() {
    ClearHandlers();
    m_autoPlay = true;
    m_advertSeconds = 31;
    m_rewardedAvailable = true;
    m_interstitialReady = false;
    m_offerwallAvailable = true;
    m_advertiserId = "00000000-0000-4000-8000-000000000001";
    m_initCount = 0;
    m_units.clear();
    m_appKey.clear();
    m_dynamicUserId.clear();
    m_userId.clear();
    // Back to "never set", which Consent() tells apart from a refusal (false).
    m_consent.reset();
    m_shownRewarded.clear();
    m_shownInterstitials.clear();
    m_interstitialLoads = 0;
    m_offerwallShows = 0;
    m_offerwallParams.clear();
    m_pauseCalls.clear();
    m_integrationChecks = 0;
}

}  // namespace Platform::Ads
