#pragma once
// The HUD's row of promo badges: every active promo.

#include "shop/promo/view/PromoBadgeRow.h"

namespace Varko::Promo {

class PromoHud final : public PromoBadgeRow {
public:
    PromoHud() = default;
    PromoHud(const PromoHud& other) = default;
    ENGINE_CLONEABLE(PromoHud)
    void OnCloned(const Engine::CloneMap& map) override { CloneStrip(map); }

protected:
    [[nodiscard]] bool Accepts(const PromoAspect&) const override { return true; }
    [[nodiscard]] const char* StripName() const override { return "PromoHud"; }
};

}  // namespace Varko::Promo
