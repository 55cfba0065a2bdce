#pragma once
// Stand-in of the ad-mediation SDK: rewarded video, interstitials, the offerwall and impression
// revenue, with the SDK's events.
//
// By default the stand-in plays adverts by itself, so the client runs on one machine without an
// advert network: a rewarded video is always available and, once shown, opens and starts in the
// next frame and is rewarded, ends and closes `advertSeconds` later; an interstitial loads in the
// next frame and closes `advertSeconds` after it opened; the offerwall opens and closes at once.
// Tests switch that off (`SetAutoPlay(false)`), set availability and raise each event themselves
// with the `Raise...` calls, at the frame they choose.
//
// Every event is raised on the main thread.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"

namespace Platform::Ads {

enum class AdUnit : int {
    RewardedVideo = 0,
    Interstitial = 1,
    Offerwall = 2,
    Banner = 3,
};

struct IronSourceError {
    std::int32_t code = 0;
    std::string description;
};
/// "code: description".
[[nodiscard]] std::string ToString(const IronSourceError& error);

struct IronSourcePlacement {
    std::string placementName;
    std::string rewardName;
    std::int32_t rewardAmount = 0;
};

/// What the SDK reports of one shown advert.
struct ImpressionData {
    std::string adUnit;
    /// In US dollars; none when the network gave no revenue.
    std::optional<double> revenue;
};

class IronSource final {
public:
    static IronSource& Instance();

    // Set-up ---------------------------------------------------------------------------------------
    /// `appKey` is a secret: it is passed on and never logged.
    void Init(const std::string& appKey, const std::vector<AdUnit>& adUnits);
    void SetDynamicUserId(std::string userId) { m_dynamicUserId = std::move(userId); }
    void SetUserId(std::string userId) { m_userId = std::move(userId); }
    void SetConsent(bool consent) { m_consent = consent; }
    /// Empty while the device gives none.
    [[nodiscard]] const std::string& GetAdvertiserId() const { return m_advertiserId; }
    void OnApplicationPause(bool paused);
    void ValidateIntegration() { ++m_integrationChecks; }

    // Rewarded video ------------------------------------------------------------------------------
    [[nodiscard]] bool IsRewardedVideoAvailable() const { return m_rewardedAvailable; }
    void ShowRewardedVideo(const std::string& placementName);
    Engine::Event<> RewardedVideoAdOpenedEvent;
    Engine::Event<> RewardedVideoAdClosedEvent;
    Engine::Event<bool> RewardedVideoAvailabilityChangedEvent;
    Engine::Event<> RewardedVideoAdStartedEvent;
    Engine::Event<> RewardedVideoAdEndedEvent;
    Engine::Event<const IronSourcePlacement&> RewardedVideoAdRewardedEvent;
    Engine::Event<const IronSourceError&> RewardedVideoAdShowFailedEvent;
    Engine::Event<const ImpressionData&> ImpressionSuccessEvent;

    // Interstitials ---------------------------------------------------------------------------------
    [[nodiscard]] bool IsInterstitialReady() const { return m_interstitialReady; }
    void LoadInterstitial();
    void ShowInterstitial(const std::string& placementName);
    Engine::Event<> InterstitialAdReadyEvent;
    Engine::Event<const IronSourceError&> InterstitialAdLoadFailedEvent;
    Engine::Event<> InterstitialAdShowSucceededEvent;
    Engine::Event<const IronSourceError&> InterstitialAdShowFailedEvent;
    Engine::Event<> InterstitialAdClickedEvent;
    Engine::Event<> InterstitialAdOpenedEvent;
    Engine::Event<> InterstitialAdClosedEvent;

    // Offerwall ----------------------------------------------------------------------------------------
    [[nodiscard]] bool IsOfferwallAvailable() const { return m_offerwallAvailable; }
    void ShowOfferwall();
    void SetOfferwallCustomParams(std::map<std::string, std::string> params) { m_offerwallParams = std::move(params); }
    Engine::Event<> OfferwallClosedEvent;
    Engine::Event<> OfferwallOpenedEvent;
    Engine::Event<const IronSourceError&> OfferwallShowFailedEvent;
    Engine::Event<const std::map<std::string, std::string>&> OfferwallAdCreditedEvent;
    Engine::Event<const IronSourceError&> GetOfferwallCreditsFailedEvent;
    Engine::Event<bool> OfferwallAvailableEvent;

    // Script (tests and tools) ------------------------------------------------------------------------
    void SetAutoPlay(bool autoPlay) { m_autoPlay = autoPlay; }
    void SetAdvertSeconds(double seconds) { m_advertSeconds = seconds; }
    void SetRewardedVideoAvailable(bool available) { m_rewardedAvailable = available; }
    void SetInterstitialReady(bool ready) { m_interstitialReady = ready; }
    void SetOfferwallAvailable(bool available) { m_offerwallAvailable = available; }
    void SetAdvertiserId(std::string id) { m_advertiserId = std::move(id); }

    // Observation ------------------------------------------------------------------------------------
    [[nodiscard]] int InitCount() const { return m_initCount; }
    [[nodiscard]] const std::vector<AdUnit>& InitializedUnits() const { return m_units; }
    [[nodiscard]] const std::string& AppKey() const { return m_appKey; }
    [[nodiscard]] const std::string& DynamicUserId() const { return m_dynamicUserId; }
    [[nodiscard]] const std::string& UserId() const { return m_userId; }
    [[nodiscard]] std::optional<bool> Consent() const { return m_consent; }
    [[nodiscard]] const std::vector<std::string>& ShownRewardedVideos() const { return m_shownRewarded; }
    [[nodiscard]] const std::vector<std::string>& ShownInterstitials() const { return m_shownInterstitials; }
    [[nodiscard]] int InterstitialLoads() const { return m_interstitialLoads; }
    [[nodiscard]] int OfferwallShows() const { return m_offerwallShows; }
    [[nodiscard]] const std::map<std::string, std::string>& OfferwallCustomParams() const { return m_offerwallParams; }
    [[nodiscard]] const std::vector<bool>& PauseCalls() const { return m_pauseCalls; }
    [[nodiscard]] int IntegrationChecks() const { return m_integrationChecks; }

    /// Back to a fresh SDK: default script, no handlers, nothing recorded.
    void Reset();

private:
    IronSource() = default;
    void ClearHandlers();

    bool m_autoPlay = true;
    double m_advertSeconds = 31;
    bool m_rewardedAvailable = true;
    bool m_interstitialReady = false;
    bool m_offerwallAvailable = true;
    std::string m_advertiserId = "00000000-0000-4000-8000-000000000001";

    int m_initCount = 0;
    std::vector<AdUnit> m_units;
    std::string m_appKey;
    std::string m_dynamicUserId;
    std::string m_userId;
    std::optional<bool> m_consent;
    std::vector<std::string> m_shownRewarded;
    std::vector<std::string> m_shownInterstitials;
    int m_interstitialLoads = 0;
    int m_offerwallShows = 0;
    std::map<std::string, std::string> m_offerwallParams;
    std::vector<bool> m_pauseCalls;
    int m_integrationChecks = 0;
};

}  // namespace Platform::Ads
