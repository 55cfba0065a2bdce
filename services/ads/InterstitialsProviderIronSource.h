#pragma once
// The interstitial provider over the ad-mediation SDK.

#include <vector>

#include "core/config/Secret.h"
#include "services/ads/InterstitialProvider.h"

namespace Varko::Ads {

/// Main thread only.
class InterstitialsProviderIronSource final : public InterstitialProvider {
public:
    /// `appKey`: `ServicesConfig.IronSourceAppKey`.
    explicit InterstitialsProviderIronSource(Core::Secret appKey);
    ~InterstitialsProviderIronSource() override;

    bool IsInterstitialReady() override;
    /// Initialises the SDK for interstitials and subscribes to its seven events; every call
    /// subscribes anew.
    void Init() override;
    void Reset() override;
    void LoadAds() override;
    void ShowAd(const std::string& placement) override;

private:
    Core::Secret appKey;
    std::vector<std::vector<Engine::SubscriptionId>> subscriptions;
};

}  // namespace Varko::Ads
