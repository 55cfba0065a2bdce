/*
 * Divides a shop lot's content into an immediate and a periodic reward once, at construction, and
 * answers id and price queries from the lot it holds.
 */
#include "shop/contracts/ContractLot.h"

namespace Varko::ContractOffers {

ContractLot::ContractLot(Shop::Catalog::ShopLotPtr shopLot, std::int32_t days, std::int32_t specialLast,
                         std::int32_t factor, std::string iconId)
    : lot(std::move(shopLot)), days(days), factor(factor), iconId(std::move(iconId)) {
    // Uses the member, as the parameter has been moved from and is null.
    const auto& source = lot ? lot->ItemOrBonuses() : BrisenKovald::Server::ItemOrBonus::EMPTY_LIST();
    const auto count = static_cast<std::int64_t>(source.size());
    if (specialLast < 0) {
        immediateReward = source;
    } else if (specialLast < count) {
        // With 5 entries and specialLast 2 the split is at 3: entries 0 to 2 are immediate, 3 and
        // 4 periodic. With 0, all are immediate.
        const auto split = source.begin() + (count - specialLast);
        immediateReward.assign(source.begin(), split);
        periodicReward.assign(split, source.end());
    } else {
        periodicReward = source;
    }
}

std::string ContractLot::StoreLotId() const { return lot ? lot->StoreLotId() : std::string(); }

std::string ContractLot::InternalId() const { return lot ? lot->InternalId() : std::string(); }

BrisenKovald::Server::ItemUnit ContractLot::GamePrice() const {
    return lot ? lot->InGamePrice() : BrisenKovald::Server::ItemUnit::EMPTY;
}

}  // namespace Varko::ContractOffers
