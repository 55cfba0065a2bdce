/*
 * Extends the lot list with a message for an empty page, the player handed to each lot view, and
 * group-wide changes of price and factor. Views that are not a `ShopLotView` are passed over in
 * these steps. `SetLotFactor` leads to a plain redraw at the new factor, while `ChangeLotFactor`
 * and `ChangeLots` ask the lot views to animate.
 */
#include "shop/windows/ShopPageView.h"

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "shop/windows/ShopLotView.h"

namespace Varko::Shop {

ShopPageView::ShopPageView(const ShopPageView& other)
    : BaseLotsView(other), noLotMessage(other.noLotMessage), pagePriceType(other.pagePriceType),
      pageId(other.pageId), pageType(other.pageType), lotGroupId(other.lotGroupId) {}

void ShopPageView::OnCloned(const Engine::CloneMap& map) {
    BaseLotsView::OnCloned(map);
    noLotMessage = map.Map(noLotMessage);
}

void ShopPageView::SetPlayer(Features::IPlayerData* value) {
    if (value == player) return;
    player = value;
    InvalidateState();
}

void ShopPageView::OnUpdateState() {
    BaseLotsView::OnUpdateState();
    if (Engine::GameObject* message = noLotMessage.Get()) message->SetActive(!lotsOrNull || lotsOrNull->empty());
}

void ShopPageView::UpdateLot(BaseLotView& lotView, const Catalog::ShopLotPtr&, int) {
    if (auto* shopLotView = dynamic_cast<ShopLotView*>(&lotView)) shopLotView->SetPlayer(player);
}

bool ShopPageView::ChangeLots(LotList lots) {
    if (!lots) {
        Engine::Log::Warning("[InAppGroupView] [ChangeLots] Lots in null!");
        return false;
    }
    const std::size_t current = lotsOrNull ? lotsOrNull->size() : 0;
    // Lots are swapped in place, view by view, so the counts must match: a page of four takes four
    // new lots and refuses three or five.
    if (lots->size() != current) {
        Engine::Log::Warning("[InAppGroupView] [ChangeLots] Can't change group!");
        return false;
    }
    for (std::size_t i = 0; i < lotViews.size() && i < lots->size(); ++i) {
        if (auto* view = dynamic_cast<ShopLotView*>(lotViews[i].Get())) view->ChangePrice((*lots)[i]);
    }
    // Moved only after the loop, which still reads the new lots.
    lotsOrNull = std::move(lots);
    return true;
}

void ShopPageView::SetLotFactor(double factor) {
    for (BaseLotView* view : LotViews()) {
        if (auto* shopLotView = dynamic_cast<ShopLotView*>(view)) shopLotView->SetLotFactor(factor);
    }
}

void ShopPageView::ChangeLotFactor(double factor) {
    for (BaseLotView* view : LotViews()) {
        if (auto* shopLotView = dynamic_cast<ShopLotView*>(view)) shopLotView->ChangeLotFactor(factor);
    }
}

}  // namespace Varko::Shop
