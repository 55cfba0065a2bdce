#pragma once
// The client mirror of the prize-wheel item: the current roulette, the rolls and their price.

#include <cstdint>
#include <memory>
#include <string>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"
#include "server/items/ItemUnitCache.h"

namespace Varko::Client {
class AspectTime;
}
namespace Varko::Features {
class IShopCatalog;
class IShopLot;
}

namespace Varko::VarkoWheel {

/// The prize wheel as the server keeps it. The server decides every roll, price and chain step;
/// the actions only ask it. Values are read from the item at each call (the roll price through a
/// cache dropped at every update).
class VarkoWheelAspect final : public ::Varko::Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(VarkoWheelAspect, varkoWheel)

public:
    /// "VarkoWheelTimer_" + the item id, set when the aspect is created.
    [[nodiscard]] const std::string& TimerId() const { return timerId; }

    /// Position of the current roulette in the chain (`num1`).
    [[nodiscard]] std::int32_t RouletteIndex() const;
    /// System clock: the next free roll at `num3` ms, duration 0.
    [[nodiscard]] std::shared_ptr<const ::Varko::Client::AspectTime> NextTime() const;
    /// `num3`: 0 while no free roll is counted down.
    [[nodiscard]] std::int64_t NextTimeMs() const;
    /// Adverts still to be watched before the advert roll.
    [[nodiscard]] std::int32_t AdvNeed() const;
    /// The price of a paid roll; empty (type or count 0) when no payment is expected.
    [[nodiscard]] const BrisenKovald::Server::ItemUnit& RollCost();
    [[nodiscard]] bool CanRoll() const;
    /// The wheel is switched on (the descriptor's "disabled" is not set).
    [[nodiscard]] bool Active() const;
    /// The first lot of the descriptor's "group" that sells the roll price's item type; none
    /// without a catalogue, a group or such a lot.
    [[nodiscard]] const Features::IShopLot* GetUpgradeLotOrNull(const Features::IShopCatalog* catalog);

    /// A roll (free, or once paid or watched).
    void Roll();
    /// An advert was watched.
    void AdWatched();

    void OnCreate() override;
    void OnUpdate() override;

private:
    std::string timerId;
    BrisenKovald::Server::ItemUnitCache rollCost{"priceType", "priceNum"};
};

}  // namespace Varko::VarkoWheel
