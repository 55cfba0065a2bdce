/*
 * Spreads a list over views that already exist, matching them by position; nothing is created or
 * pooled.
 */
#include "widgets/packs/ItemOrBonusFixedListView.h"

#include "engine/scene/GameObject.h"

namespace Varko::Framework::Inventory {

void ItemOrBonusFixedListView::OnCloned(const Engine::CloneMap& map) {
    for (auto& view : itemOrBonusViews) view = map.Map(view);
}

void ItemOrBonusFixedListView::SetPack(ItemOrBonusPack value) {
    // Compares the list pointers, not the contents.
    if (value == itemOrBonusPack) return;
    itemOrBonusPack = std::move(value);
    UpdateState();
}

void ItemOrBonusFixedListView::UpdateState() {
    for (std::size_t i = 0; i < itemOrBonusViews.size(); ++i) {
        ItemOrBonusView* view = itemOrBonusViews[i].Get();
        if (view == nullptr) continue;
        // With three views and two entries the third view gets null and is hidden; entries beyond
        // the last view are not shown.
        ItemOrBonusPtr entry = itemOrBonusPack && i < itemOrBonusPack->size() ? (*itemOrBonusPack)[i] : nullptr;
        view->GetGameObject().SetActive(entry != nullptr);
        view->SetItemOrBonus(std::move(entry));
        view->UpdateState();
    }
}

}  // namespace Varko::Framework::Inventory
