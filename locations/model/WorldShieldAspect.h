#pragma once
// The player's one offer to shield every location at once.

#include <cstdint>
#include <memory>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"
#include "server/items/ItemUnitCache.h"

namespace Varko::Client {
class AspectTime;
}

namespace Varko::Locations {

/// Whether a world shield runs, whether one can be bought now, its length and its two prices:
/// the main one and an alternative (empty when there is none).
class WorldShieldAspect final : public Client::AspectBase {
public:
    VARKO_ASPECT_ITEM_CLASS(WorldShieldAspect, worldShield)

    [[nodiscard]] bool Active() const;
    [[nodiscard]] bool CanBuy() const;
    [[nodiscard]] const BrisenKovald::Server::ItemUnit& Cost();
    [[nodiscard]] const BrisenKovald::Server::ItemUnit& AltCost();
    /// Whole seconds.
    [[nodiscard]] std::int64_t DurationSec() const;
    [[nodiscard]] std::shared_ptr<const Client::AspectTime> Timer() const;

    /// Buys with the main price and switches the shield on.
    void BuyAndActivate();
    /// Buys with the alternative price and switches the shield on.
    void AltActivate();

    void OnUpdate() override;

private:
    BrisenKovald::Server::ItemUnitCache costCache{"priceType", "priceNum"};
    BrisenKovald::Server::ItemUnitCache altCostCache{"altPriceType", "altPriceNum"};
};

}  // namespace Varko::Locations
