/*
 * Keeps each sector's size next to its entry and turns it into the icon's scale on repaint, so the
 * size is stored before the base class is given the entry.
 */
#include "minigames/cardswheel/view/CardsWheelRouletteSectorView.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "widgets/items/ItemOrBonusView.h"

namespace Varko::CardsWheel::View {

void CardsWheelRouletteSectorView::Set(const BrisenKovald::Server::ItemOrBonus& value, float size) {
    itemOrBonusSize = size;
    SetItemOrBonus(value);
}

bool CardsWheelRouletteSectorView::Change(const BrisenKovald::Server::ItemOrBonus& value, float size) {
    itemOrBonusSize = size;
    return RouletteSectorView::Change(value);
}

void CardsWheelRouletteSectorView::OnRepainted() {
    auto* view = itemOrBonusView.Get();
    Engine::GameObject* container = view != nullptr ? view->Container() : nullptr;
    // Without an icon view or its container, the sector's own object is scaled.
    Engine::GameObject& scaled = container != nullptr ? *container : GetGameObject();
    // With the default bounds 0.5 and 1, size 0.5 gives scale 0.75.
    const float scale = minScale + (maxScale - minScale) * std::clamp(itemOrBonusSize, 0.0F, 1.0F);
    scaled.GetTransform().localScale = {scale, scale, scale};
}

}  // namespace Varko::CardsWheel::View
