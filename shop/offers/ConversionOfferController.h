#pragma once
// The present conversion offers, and what the offer-window scheduler asks of them.

#include <string>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Varko::Client {
class ServerClient;
}

namespace Varko::ConversionOffers {

class ConversionOfferAspect;

/// Keeps the offers in arrival order from their creation to their removal. Its window is not part
/// of this client yet: `TryShowOffer` logs that and shows nothing. Made once by the game context
/// (row 50); main thread only.
class ConversionOfferController final {
public:
    /// Registers the actor of `ConversionOfferAspect`.
    explicit ConversionOfferController(Client::ServerClient& client);
    ConversionOfferController(const ConversionOfferController&) = delete;
    ConversionOfferController& operator=(const ConversionOfferController&) = delete;

    [[nodiscard]] bool HasActiveOffer() const;
    [[nodiscard]] ConversionOfferAspect* GetFirstActiveOffer() const;
    [[nodiscard]] bool IsOfferActive(const std::string& offerId) const;
    /// The first offer of that id, active or not; none.
    [[nodiscard]] ConversionOfferAspect* FindOffer(const std::string& offerId) const;
    /// None when the offer is absent or inactive.
    Engine::GameObject* TryShowOffer(const std::string& offerId);
    /// `Ignore` on every active offer, in order.
    void IgnoreAllOffers();

    [[nodiscard]] const std::vector<ConversionOfferAspect*>& Offers() const { return conversionOfferAspects; }

private:
    std::vector<ConversionOfferAspect*> conversionOfferAspects;
};

}  // namespace Varko::ConversionOffers
