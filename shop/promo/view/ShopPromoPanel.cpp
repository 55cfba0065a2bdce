/*
 * Narrows the shop's row to promos whose style starts with a fixed prefix.
 */
#include "shop/promo/view/ShopPromoPanel.h"

#include "shop/promo/PromoAspect.h"

namespace Varko::Shop {

bool ShopPromoPanel::Accepts(const Promo::PromoAspect& aspect) const { return aspect.Style().starts_with(STYLE_PREFIX); }

}  // namespace Varko::Shop
