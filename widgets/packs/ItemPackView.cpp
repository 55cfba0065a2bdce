/*
 * Shows a list of item units on a fixed set of views by index, and repaints when it is handed a
 * different list object.
 */
#include "widgets/packs/ItemPackView.h"

#include "widgets/items/ItemUnitView.h"

namespace Varko::Util::UI {

void ItemPackView::OnCloned(const Engine::CloneMap& map) {
    for (auto& view : itemUnitViews) view = map.Map(view);
}

void ItemPackView::SetItemPack(ItemPack value) {
    // This compares pointers, not contents: another list with equal units still repaints.
    if (value == itemPack) return;
    itemPack = std::move(value);
    UpdateState();
}

void ItemPackView::UpdateState() {
    for (std::size_t i = 0; i < itemUnitViews.size(); ++i) {
        auto* view = itemUnitViews[i].Get();
        if (view == nullptr) continue;
        // With three views and two units, view 2 gets null here, so it is hidden and reset. Units
        // past the last view are not shown.
        const BrisenKovald::Server::ItemUnit* unit = itemPack && i < itemPack->size() ? &(*itemPack)[i] : nullptr;
        view->GetGameObject().SetActive(unit != nullptr);
        view->SetItemCount(unit != nullptr ? unit->Num() : 0);
        view->SetItemType(unit != nullptr ? unit->ItemType() : BrisenKovald::Enums::ItemType::none);
        view->UpdateState();
    }
}

}  // namespace Varko::Util::UI
