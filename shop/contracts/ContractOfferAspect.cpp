/*
 * Answers questions about a contract from its bound item, with the rewards going through a cache
 * that CanClaim shares.
 */
#include "shop/contracts/ContractOfferAspect.h"

#include "server/items/Item.h"

namespace Varko::ContractOffers {

std::optional<std::string> ContractOfferAspect::Group() const { return Item().DescStringOrNull("group"); }

const std::string& ContractOfferAspect::Contract() const { return Item().Name(); }

bool ContractOfferAspect::CanBuy() const { return Item().DescBool("active"); }

const std::vector<BrisenKovald::Server::ItemOrBonus>& ContractOfferAspect::Rewards() {
    return cache.Rewards(Item().GetNums(), 0, 0);
}

bool ContractOfferAspect::CanClaim() { return !Rewards().empty(); }

void ContractOfferAspect::Claim() { ApplyAction(BrisenKovald::Enums::ActionChoice::Collect); }

void ContractOfferAspect::OnUpdate() {
    // Dropped before the base update runs, so whatever that call sets off reads rewards from the
    // item's new numbers.
    cache.Invalidate();
    AspectBase::OnUpdate();
}

}  // namespace Varko::ContractOffers
