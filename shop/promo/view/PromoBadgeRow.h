#pragma once
// A row of promo badges, one per active promo it accepts, ordered by end time.

#include <string>
#include <vector>

#include "shop/BadgeStrip.h"
#include "shop/promo/PromoAspect.h"
#include "shop/promo/view/PromoEvents.h"
#include "shop/promo/view/PromoIcon.h"

namespace Varko::Promo {

/// Rebuilt each time it is enabled (promos that came or went meanwhile are caught up); while
/// enabled a promo's change adds its badge (shown with "Show") and re-sorts, its removal hides
/// and destroys its badge. Badges come from the style bundle's "PromoBadge" template.
class PromoBadgeRow : public Shop::BadgeStrip<PromoAspect, PromoIcon> {
public:
    void UpdatePromo() { UpdateAll(); }

protected:
    PromoBadgeRow() = default;
    PromoBadgeRow(const PromoBadgeRow& other) : BadgeStrip(other) {}

    void OnEnable() override;
    void OnDisable() override { events.Stop(); }

    /// Whether the row shows badges of this promo's style.
    [[nodiscard]] virtual bool Accepts(const PromoAspect& aspect) const = 0;

    [[nodiscard]] std::vector<PromoAspect*> ShowableItems() const override;
    [[nodiscard]] bool CanShow(const PromoAspect& aspect) const override;
    [[nodiscard]] std::string BadgePath(const PromoAspect& aspect) const override;
    [[nodiscard]] bool Before(const PromoAspect& a, const PromoAspect& b) const override;

private:
    PromoEvents events;
};

}  // namespace Varko::Promo
