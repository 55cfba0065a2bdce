/*
 * Reads a timer item's name and times straight from the bound item, building a new time object on
 * each Cooldown call.
 */
#include "shop/catalog/ShopTimerAspect.h"

#include "core/timers/AspectTime.h"
#include "server/items/Item.h"

namespace Varko::Shop::Client {

const std::string& ShopTimerAspect::TimerId() const { return Item().Name(); }

std::shared_ptr<Varko::Client::AspectGameTime> ShopTimerAspect::Cooldown() const {
    return std::make_shared<Varko::Client::AspectGameTime>(Item().GetLong("timeTo", 0), Item().GetLong("duration", 0));
}

}  // namespace Varko::Shop::Client
