#pragma once
// The client mirror of one contract item: which shop group sells it and what waits to be claimed.

#include <optional>
#include <string>
#include <vector>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"
#include "server/items/RewardCache.h"

namespace Varko::ContractOffers {

/// The item's name is the contract's name, matched against the lots' "ContractType" tags; its
/// descriptor text "group" names the shop group that sells it, its flag "active" says it can be
/// bought, and every number is a packed reward waiting to be claimed.
class ContractOfferAspect final : public Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(ContractOfferAspect, offerContract)

public:
    /// None when the descriptor has no "group".
    [[nodiscard]] std::optional<std::string> Group() const;
    [[nodiscard]] const std::string& Contract() const;
    [[nodiscard]] bool CanBuy() const;
    /// Decoded once per item update.
    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>& Rewards();
    [[nodiscard]] bool CanClaim();
    /// Asks the server for the waiting rewards (`Collect`).
    void Claim();

    void OnUpdate() override;

private:
    BrisenKovald::Server::RewardCache cache;
};

}  // namespace Varko::ContractOffers
