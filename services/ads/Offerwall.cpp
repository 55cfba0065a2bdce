/*
 * Gates the offerwall behind two things that arrive separately: the switch from the client
 * configuration and the bound provider. A button click passes through `IsOfferwallAvailable`
 * before the show is logged and handed to the provider.
 */
#include "services/ads/Offerwall.h"

#include "core/client/ServerClient.h"
#include "core/config/ClientConfig.h"
#include "core/config/ClientConfigSection.h"
#include "services/ads/AdsClientConfig.h"
#include "services/ads/OfferwallProvider.h"
#include "services/analytics/Events.h"

namespace Varko::Ads {

Offerwall::Offerwall(Client::ServerClient& serverClient, Analytics::Events& events) : events(events) {
    serverClient.RegisterClientConfigHandler(
        [this](const std::shared_ptr<const Client::ClientConfig>& config) { HandleClientConfig(*config); });
}

Offerwall::~Offerwall() = default;

void Offerwall::Init(std::unique_ptr<OfferwallProvider> newProvider) { provider = std::move(newProvider); }

void Offerwall::Reset() {
    if (!provider) return;
    provider->Reset();
    provider.reset();
}

// The order of the tests matters: the provider is asked only once it is known to exist. The switch
// starts false, so nothing is available before a configuration enables it.
bool Offerwall::IsOfferwallAvailable() const {
    return offerwallEnabled && provider && provider->IsOfferwallAvailable();
}

void Offerwall::ShowOfferwall() {
    if (!provider) return;
    events.GMAEvent("action:offerwall:opened", 0);
    provider->ShowOfferwall();
}

void Offerwall::OnButtonClick() {
    if (IsOfferwallAvailable()) ShowOfferwall();
}

void Offerwall::HandleClientConfig(const Client::ClientConfig& config) {
    // A configuration without the section leaves the earlier switch in force.
    if (!config.HasSection(Client::ClientConfig::kAds)) return;
    offerwallEnabled = Client::Section<AdsClientConfig>(config, Client::ClientConfig::kAds).offerwallEnabledOnAndroid;
}

}  // namespace Varko::Ads
