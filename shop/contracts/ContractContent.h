#pragma once
// The client side of one contract: its lots, built from the shop catalogue when asked for.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "server/items/ItemOrBonus.h"
#include "shop/contracts/ContractLot.h"
#include "widgets/KeyedEvent.h"

namespace Varko::Shop {
class ShopController;
}

namespace Varko::ContractOffers {

class ContractOfferAspect;

class ContractContent;
using ContractPtr = std::shared_ptr<ContractContent>;

/// The built lots, as one shared list: views compare lists by identity.
using ContractLots = std::shared_ptr<const std::vector<ContractLot>>;

/// Exists from the contract item's creation to its removal. The lots are built again at the first
/// `GetLots` after a change of the contract's group or name, a catalogue update or `Clear`.
/// `UpdateEvent` (a subscriber is held once) tells open windows of each such change. `Dispose`
/// (the item went away) marks it not valid, clears it once more, forgets the item and every
/// subscriber; afterwards it can neither be bought nor claimed. Main thread only.
class ContractContent final {
public:
    ContractContent(Shop::ShopController* shop, ContractOfferAspect* aspect);
    ~ContractContent();
    ContractContent(const ContractContent&) = delete;
    ContractContent& operator=(const ContractContent&) = delete;

    /// A content without shop or item.
    [[nodiscard]] static const std::shared_ptr<ContractContent>& Empty();

    /// The item's id; the smallest 32-bit value without an item.
    [[nodiscard]] std::int32_t Id() const;
    [[nodiscard]] bool CanBuy() const;
    [[nodiscard]] bool CanClaim() const;
    [[nodiscard]] bool IsValid() const { return !disposed; }
    /// The rewards waiting to be claimed; empty without an item.
    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>& Rewards() const;
    [[nodiscard]] const std::string& LotGroup() const { return lotGroup; }
    [[nodiscard]] const std::string& Contract() const { return contract; }

    /// A changed group or name marks the lots for a rebuild and raises `UpdateEvent`.
    void OnUpdateAspect(ContractOfferAspect* aspect);
    /// Builds the lots when needed; empty while the group or the name is empty.
    [[nodiscard]] ContractLots GetLots();
    /// Sends the claim while something can be claimed.
    bool Claim();
    void Clear();
    void Dispose();

    Framework::KeyedEvent<ContractContent&> UpdateEvent;

private:
    void OnShopCatalogUpdated();
    [[nodiscard]] std::vector<ContractLot> BuildLots() const;

    bool dirty = true;
    ContractLots lots;
    std::string lotGroup;
    std::string contract;
    bool disposed = false;
    Shop::ShopController* shop;
    ContractOfferAspect* aspect;
};

}  // namespace Varko::ContractOffers
