/*
 * Reads the promo's value from its item on each call.
 */
#include "shop/promo/PromoAspectSimple.h"

#include "server/items/Item.h"

namespace Varko::Promo {

std::int32_t PromoAspectSimple::CustomValue() const { return Item().Num1(); }

}  // namespace Varko::Promo
