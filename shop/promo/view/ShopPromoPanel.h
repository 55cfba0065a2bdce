#pragma once
// The shop window's row of promo badges: the promos that add to the shop's lots.

#include "shop/promo/view/PromoBadgeRow.h"

namespace Varko::Shop {

/// Shows only the promos whose style begins with "promo_extra_".
class ShopPromoPanel final : public Promo::PromoBadgeRow {
public:
    static constexpr const char* STYLE_PREFIX = "promo_extra_";

    ShopPromoPanel() = default;
    ShopPromoPanel(const ShopPromoPanel& other) = default;
    ENGINE_CLONEABLE(ShopPromoPanel)
    void OnCloned(const Engine::CloneMap& map) override { CloneStrip(map); }

protected:
    [[nodiscard]] bool Accepts(const Promo::PromoAspect& aspect) const override;
    [[nodiscard]] const char* StripName() const override { return "ShopPromoPanel"; }
};

}  // namespace Varko::Shop
