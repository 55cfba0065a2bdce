#pragma once
// A promo with a value (item class `promoAction`).

#include <cstdint>

#include "core/client/AspectItemClassAttribute.h"
#include "shop/promo/PromoAspect.h"

namespace Varko::Promo {

/// Its custom value is the item's `num1` (a percent in the known styles).
class PromoAspectSimple final : public PromoAspect {
    VARKO_ASPECT_ITEM_CLASS(PromoAspectSimple, promoAction)

public:
    [[nodiscard]] std::int32_t CustomValue() const override;
};

}  // namespace Varko::Promo
