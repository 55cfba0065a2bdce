#pragma once
// A promo that sells another shop group in place of one (item class `promoActionChangePrice`).

#include <cstdint>
#include <string>
#include <vector>

#include "core/client/AspectItemClassAttribute.h"
#include "shop/promo/PromoAspect.h"

namespace Varko::Promo {

/// Its custom value is the descriptor's "visualDiscount"; the descriptor names the old and the
/// new group, and the item's numbers the item types whose look-ups are replaced.
class PromoChangePriceAspect final : public PromoAspect {
    VARKO_ASPECT_ITEM_CLASS(PromoChangePriceAspect, promoActionChangePrice)

public:
    [[nodiscard]] std::int32_t CustomValue() const override;
    [[nodiscard]] std::string OldGroupId() const;
    [[nodiscard]] std::string NewGroupId() const;
    [[nodiscard]] std::vector<std::int32_t> AffectedTypes() const;
};

}  // namespace Varko::Promo
