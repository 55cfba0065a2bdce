#pragma once
// The rewarded-video provider over the ad-mediation SDK.

#include <vector>

#include "core/config/Secret.h"
#include "engine/scene/GameObject.h"
#include "services/ads/RewardedVideoProvider.h"

namespace Varko::Payments {
class IRevenueAnalytics;
}

namespace Varko::Ads {

/// Initialises the SDK for rewarded video with the ad-mediation app key, forwards its events,
/// reports impression revenue to Firebase (unless analytics are skipped) and keeps the
/// pause-forwarding scene object "AdsOnPause" alive while it is initialised. Main thread only.
class RewardedVideoProviderIronSource final : public RewardedVideoProvider {
public:
    /// `appKey`: `ServicesConfig.IronSourceAppKey`. `revenue` (may be null) outlives the provider.
    RewardedVideoProviderIronSource(bool skipAnalytics, Core::Secret appKey,
                                    Payments::IRevenueAnalytics* revenue = nullptr);
    ~RewardedVideoProviderIronSource() override;

    void Reset() override;
    void Init() override;
    void ValidateIntegration() override;
    bool IsRewardedVideoAvailable() override;
    void ShowRewardedVideo(const std::string& placement) override;

    [[nodiscard]] Engine::GameObject* AdsOnPauseOrNull() const { return adsOnPauseOrNull.Get(); }

private:
    void Unsubscribe();

    Engine::Ref<Engine::GameObject> adsOnPauseOrNull;
    bool subscribed = false;
    bool skipAnalytics;
    Core::Secret appKey;
    Payments::IRevenueAnalytics* revenue;
    std::vector<Engine::SubscriptionId> sdkSubscriptions;
};

}  // namespace Varko::Ads
