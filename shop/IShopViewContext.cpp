/*
 * Gives the shop's scene components null-tolerant access to the game's managers through the
 * installed context. Each call looks the context up again and asks it for the manager, so nothing
 * is cached here and a context installed later is picked up by the next call.
 */
#include "shop/IShopViewContext.h"

#include "core/views/framework/Contexts.h"

namespace Varko::Shop {

IShopViewContext* InstalledShopContextOrNull() {
    return Framework::Contexts::Find<IShopViewContext>();
}

// Null covers two cases, no installed context and a context without a shop, and callers cannot
// tell them apart.
ShopController* InstalledShopOrNull() {
    IShopViewContext* context = InstalledShopContextOrNull();
    return context != nullptr ? context->ShopControllerOrNull() : nullptr;
}

ContractOffers::ContractOfferController* InstalledContractOffersOrNull() {
    IShopViewContext* context = InstalledShopContextOrNull();
    return context != nullptr ? context->ContractOffersOrNull() : nullptr;
}

ContextualOffers::ContextualOffersController* InstalledContextualOffersOrNull() {
    IShopViewContext* context = InstalledShopContextOrNull();
    return context != nullptr ? context->ContextualOffersOrNull() : nullptr;
}

Promo::PromoController* InstalledPromosOrNull() {
    IShopViewContext* context = InstalledShopContextOrNull();
    return context != nullptr ? context->PromoControllerOrNull() : nullptr;
}

PiggyBank::PiggyBankActor* InstalledPiggyBankOrNull() {
    IShopViewContext* context = InstalledShopContextOrNull();
    return context != nullptr ? context->PiggyBankOrNull() : nullptr;
}

}  // namespace Varko::Shop
