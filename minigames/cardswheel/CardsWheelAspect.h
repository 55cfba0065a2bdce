#pragma once
// The client mirror of the cards-wheel item: its sectors, its spin price and its free spin.

#include <cstdint>
#include <vector>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"
#include "server/items/ItemOrBonus.h"
#include "server/items/ItemUnit.h"
#include "server/items/RewardCache.h"

namespace Varko::CardsWheel {

/// The server decides every spin, price and win; the actions only ask it.
class CardsWheelAspect final : public Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(CardsWheelAspect, cardsWheel)

public:
    /// A free spin is available (the item's bit).
    [[nodiscard]] bool CanRoll() const;
    /// The price of a paid spin (`num1` unpacked).
    [[nodiscard]] BrisenKovald::Server::ItemUnit RollCost() const;
    /// Adverts still to be watched for a free spin (`num2`).
    [[nodiscard]] std::int32_t AdvCost() const;
    /// Every value of the item's `nums`, unpacked, in order; decoded once per update.
    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>& Sectors();

    /// The free or the paid spin: the server tells them apart.
    void Roll();
    void AdWatched();

    void OnUpdate() override;

private:
    BrisenKovald::Server::RewardCache sectorsCache;
};

}  // namespace Varko::CardsWheel
