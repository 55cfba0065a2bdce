/*
 * Shows the value of an active promo from a list of styles. Enabling subscribes to the controller
 * and then draws what `GetActivePromo` finds; later events lead to `UpdateView`, which sets
 * content, animator and label together. `ValueItems` is static so that the promo window can fill
 * its text by the same rule.
 */
#include "shop/promo/view/PromoView.h"

#include <algorithm>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "shop/IShopViewContext.h"
#include "shop/promo/PromoAspect.h"
#include "shop/promo/PromoController.h"

namespace Varko::Promo {

void PromoView::OnCloned(const Engine::CloneMap& map) {
    // Turns the references copied from the source into references to the clone's own parts.
    content = map.Map(content);
    text = map.Map(text);
    controlAnimatorOrNull = map.Map(controlAnimatorOrNull);
}

std::vector<Framework::TextFormatItem> PromoView::ValueItems(std::int32_t customValue) {
    // The division truncates: 99 gives 1, 100 gives 2 and 250 gives 3.
    return {Framework::TextFormatItem::FromNumber("value", customValue, 0),
            Framework::TextFormatItem::FromNumber("multiplier", (customValue + 100) / 100, 0)};
}

const PromoAspect* PromoView::GetActivePromo() const {
    const PromoController* promos = Shop::InstalledPromosOrNull();
    if (promos == nullptr) return nullptr;
    // The first style with an active promo wins, so the list's order is its priority. An empty
    // list finds nothing.
    for (const std::string& style : styles) {
        if (const PromoAspect* found = promos->GetActivePromoAspect(style)) return found;
    }
    return nullptr;
}

void PromoView::UpdateView(const PromoAspect* promo) {
    shown = promo;
    const bool visible = promo != nullptr;
    if (Engine::GameObject* shownContent = content.Get()) shownContent->SetActive(visible);
    if (Engine::Animator* control = controlAnimatorOrNull.Get()) control->SetBool("Promo", visible);
    // When nothing is shown, `promo` is null and the label keeps its last text.
    if (Framework::TextFormatEntity* label = text.Get(); label != nullptr && visible) {
        label->SetFormatItems(ValueItems(promo->CustomValue()));
    }
}

bool PromoView::Follows(const PromoAspect& promo) const {
    return std::find(styles.begin(), styles.end(), promo.Style()) != styles.end();
}

void PromoView::OnEnable() {
    // A change is drawn if its style is listed. A removal searches again whichever promo went, so
    // the next active style can take over.
    events.Follow(
        [this](const PromoAspect& promo) {
            if (Follows(promo)) UpdateView(&promo);
        },
        [this](const PromoAspect&) { UpdateView(GetActivePromo()); });
    // Catches up on promos that came or went while the view was disabled and unsubscribed.
    UpdateView(GetActivePromo());
}

void PromoView::OnDisable() { events.Stop(); }

}  // namespace Varko::Promo
