/*
 * Connects the badge strip to the installed contextual offers controller. While the strip is
 * enabled, a changed offer updates one badge, a deleted offer removes one, and a catalogue update
 * redraws them all; `Stop` ends the subscriptions.
 */
#include "shop/offers/OffersHud.h"

#include <algorithm>

#include "shop/catalog/ShopController.h"
#include "shop/offers/ContextualOffersController.h"

namespace Varko::ContextualOffers {

using BrisenKovald::Enums::SpecialTag;

void OffersHud::OnEnable() {
    // Drops subscriptions left from an earlier enable, so no event is handled twice.
    Stop();
    followed = Shop::InstalledContextualOffersOrNull();
    if (followed != nullptr) {
        changedId = followed->evOnOfferChanged.Subscribe([this](ContextOfferAspect& offer) { UpdateOne(offer, false); });
        deletedId = followed->evOnOfferDeleted.Subscribe([this](ContextOfferAspect& offer) { Remove(offer); });
        shop = &followed->Shop();
        // Held once per handler: the strip's own redraw.
        shop->SubscribeCatalogUpdate(this, [this] { UpdateAll(); });
    }
    UpdateAll();
}

void OffersHud::Stop() {
    // Unsubscribes only if the followed controller is still the installed one. Otherwise the
    // pointer may be stale and is cleared without being used.
    if (followed != nullptr && followed == Shop::InstalledContextualOffersOrNull()) {
        followed->evOnOfferChanged.Unsubscribe(changedId);
        followed->evOnOfferDeleted.Unsubscribe(deletedId);
        if (shop != nullptr) shop->UnsubscribeCatalogUpdate(this);
    }
    followed = nullptr;
    shop = nullptr;
}

std::vector<ContextOfferAspect*> OffersHud::ShowableItems() const {
    const ContextualOffersController* offers = Shop::InstalledContextualOffersOrNull();
    return offers != nullptr ? offers->ActiveOffers() : std::vector<ContextOfferAspect*>{};
}

bool OffersHud::CanShow(const ContextOfferAspect& offer) const {
    const ContextualOffersController* offers = Shop::InstalledContextualOffersOrNull();
    return offers != nullptr && std::find(offersToHide.begin(), offersToHide.end(), offer.Type()) == offersToHide.end() &&
           offers->IsValid(&offer);
}

// Two login offers compare false both ways, which keeps the ordering strict. Among other offers,
// one with `TimeTo()` 300 comes before one with 60.
bool OffersHud::Before(const ContextOfferAspect& a, const ContextOfferAspect& b) const {
    const bool aLogin = a.Type() == SpecialTag::OfferTypeLogin;
    const bool bLogin = b.Type() == SpecialTag::OfferTypeLogin;
    if (aLogin != bLogin) return aLogin;
    if (aLogin) return false;
    return a.TimeTo() > b.TimeTo();
}

}  // namespace Varko::ContextualOffers
