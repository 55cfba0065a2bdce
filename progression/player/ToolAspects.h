#pragma once
// The aspects of the player's tool items, whose amounts are consumable counts.

#include <cstdint>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"
#include "server/items/Item.h"
#include "server/protocol/Enums.h"

namespace Varko::Player {

/// An item whose amount is a count the player spends.
class ConsumableAspectBase : public Client::AspectBase {
public:
    [[nodiscard]] BrisenKovald::Enums::ItemType ItemType() const { return Item().Type(); }
    [[nodiscard]] virtual std::int64_t Num() const = 0;
};

/// Repair tools.
class FastRepairAspect final : public ConsumableAspectBase {
    VARKO_ASPECT_ITEM_CLASS(FastRepairAspect, toolRepair)

public:
    [[nodiscard]] std::int64_t Num() const override { return Item().Num1(); }
};

/// Tools that restart the collect minigame.
class CollectRestartAspect final : public ConsumableAspectBase {
    VARKO_ASPECT_ITEM_CLASS(CollectRestartAspect, toolCollectRestart)

public:
    [[nodiscard]] std::int64_t Num() const override { return Item().Num1(); }
};

/// Location shields.
class LocationShieldToolAspect final : public ConsumableAspectBase {
    VARKO_ASPECT_ITEM_CLASS(LocationShieldToolAspect, toolLocationShield)

public:
    [[nodiscard]] std::int64_t Num() const override { return Item().Num1(); }
};

}  // namespace Varko::Player
