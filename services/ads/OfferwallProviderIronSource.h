#pragma once
// The offerwall provider over the ad-mediation SDK.

#include <map>
#include <string>
#include <vector>

#include "core/config/Secret.h"
#include "engine/Event.h"
#include "services/ads/OfferwallProvider.h"

namespace Varko::Ads {

/// Its events only log: completed offers are credited by the game's server, which sends a
/// reward box. Main thread only.
class OfferwallProviderIronSource final : public OfferwallProvider {
public:
    /// `appKey`: `ServicesConfig.IronSourceAppKey`.
    explicit OfferwallProviderIronSource(Core::Secret appKey);
    ~OfferwallProviderIronSource() override;

    /// Sets the SDK's user ids, passes the player's advertising consent as the publisher
    /// services recorded it, initialises the offerwall and subscribes once; returns itself.
    OfferwallProvider& Init(const std::string& userId, const std::map<std::string, std::string>& params);
    void Reset() override;
    [[nodiscard]] bool IsOfferwallAvailable() override;
    void ShowOfferwall() override;

    [[nodiscard]] bool Subscribed() const { return subscribed; }

private:
    void Unsubscribe();

    bool subscribed = false;
    Core::Secret appKey;
    std::vector<Engine::SubscriptionId> sdkSubscriptions;
};

}  // namespace Varko::Ads
