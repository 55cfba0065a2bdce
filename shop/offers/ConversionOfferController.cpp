/*
 * Keeps a list of the conversion offers currently on the client and answers questions about it.
 * The actor callbacks fill and empty the list, while the active flag is read from the offer at
 * each query, so a change of state needs no update handler here. Opening a window goes by offer id
 * and hands the popup the offer's lot group.
 */
#include "shop/offers/ConversionOfferController.h"

#include <algorithm>

#include "core/client/ActorBuilder.h"
#include "core/client/ServerClient.h"
#include "shop/offers/ConversionOfferAspect.h"
#include "shop/offers/ConversionOfferPopup.h"

namespace Varko::ConversionOffers {

ConversionOfferController::ConversionOfferController(Client::ServerClient& client, Core::PopUpFactory& popupFactory)
    : popupFactory(popupFactory) {
    client.RegisterActor<ConversionOfferAspect>([this](Client::ActorBuilder<ConversionOfferAspect>& actor) {
        actor.OnCreate([this](ConversionOfferAspect* offer) {
            if (offer != nullptr) conversionOfferAspects.push_back(offer);
        });
        // Erasing by value makes a null or unlisted pointer harmless.
        actor.OnRemove([this](ConversionOfferAspect* offer) { std::erase(conversionOfferAspects, offer); });
    });
}

bool ConversionOfferController::HasActiveOffer() const { return GetFirstActiveOffer() != nullptr; }

ConversionOfferAspect* ConversionOfferController::GetFirstActiveOffer() const {
    // Arrival order decides: with several active offers, the oldest one still listed wins.
    for (ConversionOfferAspect* offer : conversionOfferAspects) {
        if (offer->Active()) return offer;
    }
    return nullptr;
}

bool ConversionOfferController::IsOfferActive(const std::string& offerId) const {
    return std::any_of(conversionOfferAspects.begin(), conversionOfferAspects.end(),
                       [&offerId](const ConversionOfferAspect* offer) { return offer->Active() && offer->Logic() == offerId; });
}

ConversionOfferAspect* ConversionOfferController::FindOffer(const std::string& offerId) const {
    for (ConversionOfferAspect* offer : conversionOfferAspects) {
        if (offer->Logic() == offerId) return offer;
    }
    return nullptr;
}

ConversionOfferPopup* ConversionOfferController::TryShowOffer(const std::string& offerId) {
    const ConversionOfferAspect* offer = FindOffer(offerId);
    // Only the first offer with the id is judged; the window gets copies of nothing but the id and
    // group, so it keeps no pointer to the offer.
    if (offer == nullptr || !offer->Active()) return nullptr;
    return ConversionOfferPopup::Show(popupFactory, offerId, offer->LotGroup());
}

void ConversionOfferController::IgnoreAllOffers() {
    for (ConversionOfferAspect* offer : conversionOfferAspects) {
        if (offer->Active()) offer->Ignore();
    }
}

}  // namespace Varko::ConversionOffers
