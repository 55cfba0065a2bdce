/*
 * Runs the base redraw, then hands the pack view its own copy of the lot's items, or null when no
 * lot is set, and redraws it at once.
 */
#include "shop/windows/CardLotView.h"

#include <memory>

#include "widgets/packs/ItemPackView.h"

namespace Varko::Shop {

void CardLotView::OnCloned(const Engine::CloneMap& map) {
    BaseLotView::OnCloned(map);
    itemPackView = map.Map(itemPackView);
}

void CardLotView::OnUpdateState() {
    BaseLotView::OnUpdateState();
    Util::UI::ItemPackView* pack = itemPackView.Get();
    if (pack == nullptr) return;
    pack->SetItemPack(shopLot ? std::make_shared<const std::vector<BrisenKovald::Server::ItemUnit>>(shopLot->Items()) : nullptr);
    pack->UpdateState();
}

}  // namespace Varko::Shop
