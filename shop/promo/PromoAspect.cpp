/*
 * Reads a promo's style and countdown from its item on each call, but fixes the timer id at
 * creation: item 42 gets "Promo_42".
 */
#include "shop/promo/PromoAspect.h"

#include "core/timers/AspectTime.h"
#include "server/items/Item.h"

namespace Varko::Promo {

std::string PromoAspect::Style() const { return Item().DescResourceOrNull("style").value_or(std::string()); }

std::shared_ptr<const Client::AspectTime> PromoAspect::Timer() const {
    return std::make_shared<Client::AspectGameTime>(Item().GetLong("timeTo", 0), Item().GetLong("duration", 0));
}

void PromoAspect::OnCreate() {
    timerId = "Promo_" + std::to_string(Item().Id());
    AspectBase::OnCreate();
}

}  // namespace Varko::Promo
