/*
 * Gives each combo view its player and position before that view's first redraw, and shows a
 * message when the list is null or empty.
 */
#include "shop/windows/ComboPageView.h"

#include "engine/scene/GameObject.h"
#include "shop/windows/ComboLotView.h"

namespace Varko::Shop {

void ComboPageView::OnCloned(const Engine::CloneMap& map) {
    BaseLotsView::OnCloned(map);
    noLotMessage = map.Map(noLotMessage);
}

void ComboPageView::SetPlayer(Features::IPlayerData* value) {
    if (value == player) return;
    player = value;
    // Views get the player in UpdateLot, so a new one reaches them through a redraw of the page.
    InvalidateState();
}

void ComboPageView::OnUpdateState() {
    BaseLotsView::OnUpdateState();
    if (Engine::GameObject* message = noLotMessage.Get()) message->SetActive(!lotsOrNull || lotsOrNull->empty());
}

void ComboPageView::UpdateLot(BaseLotView& lotView, const Catalog::ShopLotPtr&, int index) {
    if (auto* combo = dynamic_cast<ComboLotView*>(&lotView)) {
        combo->SetPlayer(player);
        combo->SetIndex(index);
    }
}

void ComboPageView::OnBuyLot(BaseLotView& lotView) {
    BaseLotsView::OnBuyLot(lotView);
    // Comes after the event, so the redraw takes in what its listeners changed.
    InvalidateState();
}

}  // namespace Varko::Shop
