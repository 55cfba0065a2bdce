/*
 * Reads the world shield's state from its item and sends the two purchases as actions. Prices go
 * through caches, while the flags, length and end time are read from the item on each call.
 */
#include "locations/model/WorldShieldAspect.h"

#include "core/timers/AspectTime.h"
#include "server/items/Item.h"

namespace Varko::Locations {

using BrisenKovald::Enums::ActionChoice;
using BrisenKovald::Server::ItemUnit;

bool WorldShieldAspect::Active() const { return Item().DescBool("active"); }
bool WorldShieldAspect::CanBuy() const { return !Item().DescBool("disabled"); }
const ItemUnit& WorldShieldAspect::Cost() { return costCache.Get(Item()); }
const ItemUnit& WorldShieldAspect::AltCost() { return altCostCache.Get(Item()); }
std::int64_t WorldShieldAspect::DurationSec() const { return Item().Num3() / 1000; }

std::shared_ptr<const Client::AspectTime> WorldShieldAspect::Timer() const {
    return std::make_shared<Client::AspectGameTime>(Item().GetLong("timeTo", 0), Item().GetLong("duration", 0));
}

void WorldShieldAspect::BuyAndActivate() { ApplyAction(ActionChoice::BuyAndActivate); }
void WorldShieldAspect::AltActivate() { ApplyAction(ActionChoice::Activate); }

void WorldShieldAspect::OnUpdate() {
    // Both caches are dropped before the base call, so whatever it triggers reads the updated
    // prices rather than the previous ones.
    costCache.Invalidate();
    altCostCache.Invalidate();
    AspectBase::OnUpdate();
}

}  // namespace Varko::Locations
