/*
 * Feeds the strip base from the installed promo controller: the active promos are the candidates,
 * and one may show while the controller calls it valid and the subclass accepts it. Enabling
 * subscribes first and then rebuilds the row, after which events touch single badges.
 */
#include "shop/promo/view/PromoBadgeRow.h"

#include "core/timers/AspectTime.h"
#include "shop/promo/PromoController.h"
#include "shop/promo/view/PromoTemplates.h"

namespace Varko::Promo {

void PromoBadgeRow::OnEnable() {
    events.Follow([this](const PromoAspect& aspect) { UpdateOne(aspect, false); },
                  [this](const PromoAspect& aspect) { Remove(aspect); });
    UpdateAll();
}

std::vector<PromoAspect*> PromoBadgeRow::ShowableItems() const {
    const PromoController* promos = Shop::InstalledPromosOrNull();
    // With no controller installed the row has no candidates and comes out empty.
    return promos != nullptr ? promos->ActivePromo() : std::vector<PromoAspect*>{};
}

bool PromoBadgeRow::CanShow(const PromoAspect& aspect) const {
    const PromoController* promos = Shop::InstalledPromosOrNull();
    return promos != nullptr && promos->IsValid(&aspect) && Accepts(aspect);
}

std::string PromoBadgeRow::BadgePath(const PromoAspect& aspect) const { return PromoTemplates::BadgePath(aspect.Style()); }

// Sooner end first: `TimeTo` 100 sorts ahead of 200.
bool PromoBadgeRow::Before(const PromoAspect& a, const PromoAspect& b) const { return a.Timer()->TimeTo < b.Timer()->TimeTo; }

}  // namespace Varko::Promo
