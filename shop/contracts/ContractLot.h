#pragma once
// One lot of one contract: the reward paid at purchase and the one paid periodically.

#include <cstdint>
#include <string>
#include <vector>

#include "server/items/ItemOrBonus.h"
#include "server/items/ItemUnit.h"
#include "shop/catalog/ShopLot.h"

namespace Varko::ContractOffers {

/// Of the lot's n content entries, the last `specialLast` (s) are the periodic reward and the
/// others the immediate one; s ≥ n makes them all periodic, a negative s all immediate.
class ContractLot final {
public:
    ContractLot(Shop::Catalog::ShopLotPtr lot, std::int32_t days, std::int32_t specialLast, std::int32_t factor,
                std::string iconId);

    [[nodiscard]] const Shop::Catalog::ShopLotPtr& LotOrNull() const { return lot; }
    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>& ImmediateReward() const { return immediateReward; }
    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>& PeriodicReward() const { return periodicReward; }
    [[nodiscard]] std::int32_t Days() const { return days; }
    [[nodiscard]] std::int32_t Factor() const { return factor; }
    [[nodiscard]] const std::string& IconId() const { return iconId; }
    /// Empty without a lot.
    [[nodiscard]] std::string StoreLotId() const;
    [[nodiscard]] std::string InternalId() const;
    /// The empty unit without a lot.
    [[nodiscard]] BrisenKovald::Server::ItemUnit GamePrice() const;

private:
    Shop::Catalog::ShopLotPtr lot;
    std::vector<BrisenKovald::Server::ItemOrBonus> immediateReward;
    std::vector<BrisenKovald::Server::ItemOrBonus> periodicReward;
    std::int32_t days = 0;
    std::int32_t factor = 0;
    std::string iconId;
};

}  // namespace Varko::ContractOffers
