#pragma once
// The advert network's own screen of offers for in-game rewards.

#include <memory>

namespace Varko::Analytics {
class Events;
}
namespace Varko::Client {
class ServerClient;
struct ClientConfig;
}  // namespace Varko::Client

namespace Varko::Ads {

class OfferwallProvider;

/// Opens the offerwall when the client configuration enables it for Android and the provider
/// says it is available. The rewards are credited by the server (a reward box of style `wall`),
/// not here.
///
/// Made once by the game context; the start-up binds a provider after the log-in reply for
/// players with an offerwall user id, and a restart calls `Reset`. Main thread only.
class Offerwall final {
public:
    /// Both references outlive the controller.
    Offerwall(Client::ServerClient& serverClient, Analytics::Events& events);
    ~Offerwall();
    Offerwall(const Offerwall&) = delete;
    Offerwall& operator=(const Offerwall&) = delete;

    /// Stores the provider (owned), replacing any earlier one.
    void Init(std::unique_ptr<OfferwallProvider> provider);
    void Reset();
    /// Enabled, a provider is bound, and it says the offerwall is available.
    [[nodiscard]] bool IsOfferwallAvailable() const;
    /// With a provider: the design event "action:offerwall:opened", then the provider's show. It
    /// does not test the switch itself; its caller does.
    void ShowOfferwall();
    /// The entry button's click: shows the offerwall only when it is available.
    void OnButtonClick();
    void HandleClientConfig(const Client::ClientConfig& config);

    [[nodiscard]] bool OfferwallEnabled() const { return offerwallEnabled; }
    [[nodiscard]] OfferwallProvider* Provider() const { return provider.get(); }

private:
    bool offerwallEnabled = false;
    Analytics::Events& events;
    std::unique_ptr<OfferwallProvider> provider;
};

}  // namespace Varko::Ads
