/*
 * Reads the wheel's state from the item on each call and turns the player's two actions into
 * server requests; the sector list goes through a cache that each update clears.
 */
#include "minigames/cardswheel/CardsWheelAspect.h"

#include "server/items/Item.h"

namespace Varko::CardsWheel {

namespace Enums = BrisenKovald::Enums;

bool CardsWheelAspect::CanRoll() const { return Item().Bit(); }
BrisenKovald::Server::ItemUnit CardsWheelAspect::RollCost() const {
    return BrisenKovald::Server::ItemUnit::Unpack(Item().Num1());
}
std::int32_t CardsWheelAspect::AdvCost() const { return Item().Num2(); }

const std::vector<BrisenKovald::Server::ItemOrBonus>& CardsWheelAspect::Sectors() {
    return sectorsCache.Rewards(Item().GetNums(), 0, 0);
}

void CardsWheelAspect::Roll() { ApplyAction(Enums::ActionChoice::BuyAndActivate); }
void CardsWheelAspect::AdWatched() { ApplyAction(Enums::ActionChoice::Watched); }

void CardsWheelAspect::OnUpdate() {
    // Cleared before the base update, so anything that runs from there decodes the new values.
    sectorsCache.Invalidate();
    AspectBase::OnUpdate();
}

}  // namespace Varko::CardsWheel
