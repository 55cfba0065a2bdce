#pragma once
// The client mirror of the piggy bank: the rewards it holds, whether it is full and its lot.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"
#include "server/items/RewardCache.h"
#include "shop/catalog/ShopLot.h"

namespace Varko::Client {
class AspectTime;
}
namespace Varko::Shop::Catalog {
class ShopCatalog;
}

namespace Varko::PiggyBank {

/// `TimerId` ("PiggyBank_" + id) is set at creation; the banked rewards are the item's numbers,
/// decoded once per update; the shop group of the bank's lot is the descriptor text "text" for
/// the current stage (`num1`).
class PiggyBankAspect final : public Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(PiggyBankAspect, piggyBank)

public:
    [[nodiscard]] const std::string& TimerId() const { return timerId; }
    /// The item's bit.
    [[nodiscard]] bool CanCollect() const;
    /// The descriptor flag "claim".
    [[nodiscard]] bool BankIsFull() const;
    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>& Bank();
    [[nodiscard]] std::int32_t CurrentStage() const;
    [[nodiscard]] std::string LotGroup() const;
    [[nodiscard]] std::shared_ptr<const Client::AspectTime> WaitTime() const;
    /// The first lot of the stage's group, with the piggy bank's own type for replacements.
    [[nodiscard]] Shop::Catalog::ShopLotPtr GetShopLotOrNull(const Shop::Catalog::ShopCatalog& catalog) const;
    void Collect();

    void OnCreate() override;
    void OnUpdate() override;

private:
    std::string timerId;
    BrisenKovald::Server::RewardCache rewardCache;
};

}  // namespace Varko::PiggyBank
