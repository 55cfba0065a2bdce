#pragma once
// The present conversion offers, and what the offer-window scheduler asks of them.

#include <string>
#include <vector>

namespace Varko::Client {
class ServerClient;
}
namespace Varko::Core {
class PopUpFactory;
}

namespace Varko::ConversionOffers {

class ConversionOfferAspect;
class ConversionOfferPopup;

/// Keeps the offers in arrival order from their creation to their removal and opens the window of
/// an active one. Made once by the game context (row 50); main thread only.
class ConversionOfferController final {
public:
    /// Registers the actor of `ConversionOfferAspect`.
    ConversionOfferController(Client::ServerClient& client, Core::PopUpFactory& popupFactory);
    ConversionOfferController(const ConversionOfferController&) = delete;
    ConversionOfferController& operator=(const ConversionOfferController&) = delete;

    [[nodiscard]] bool HasActiveOffer() const;
    [[nodiscard]] ConversionOfferAspect* GetFirstActiveOffer() const;
    [[nodiscard]] bool IsOfferActive(const std::string& offerId) const;
    /// The first offer of that id, active or not; none.
    [[nodiscard]] ConversionOfferAspect* FindOffer(const std::string& offerId) const;
    /// The offer's window over its lot group; none when the offer is absent or inactive.
    ConversionOfferPopup* TryShowOffer(const std::string& offerId);
    /// `Ignore` on every active offer, in order.
    void IgnoreAllOffers();

    [[nodiscard]] const std::vector<ConversionOfferAspect*>& Offers() const { return conversionOfferAspects; }

private:
    Core::PopUpFactory& popupFactory;
    std::vector<ConversionOfferAspect*> conversionOfferAspects;
};

}  // namespace Varko::ConversionOffers
