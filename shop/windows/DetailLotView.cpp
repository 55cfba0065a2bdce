/*
 * Splits a lot's content into two groups and shows each in its own pack view. OnUpdateState
 * refills both lists from the lot with the factor applied, then ShowPack copies each list to its
 * view. The setters ignore an unchanged value, so a caller that needs a redraw anyway must call
 * InvalidateState itself.
 */
#include "shop/windows/DetailLotView.h"

#include <algorithm>
#include <memory>

#include "engine/scene/GameObject.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::Shop {

using BrisenKovald::Server::ItemOrBonus;
using Framework::Inventory::ItemOrBonusPackView;

namespace {

template <typename Entry>
void ShowPack(ItemOrBonusPackView* view, const std::vector<Entry>& entries) {
    if (view == nullptr) return;
    // An empty group hides its whole view object.
    view->GetGameObject().SetActive(!entries.empty());
    auto pack = std::make_shared<std::vector<Framework::Inventory::ItemOrBonusPtr>>();
    for (const auto& entry : entries) {
        // An ItemOrBonus entry is copied as it is; a plain item is first wrapped into one with an
        // empty second part.
        if constexpr (std::is_same_v<Entry, ItemOrBonus>) {
            pack->push_back(std::make_shared<const ItemOrBonus>(entry));
        } else {
            pack->push_back(std::make_shared<const ItemOrBonus>(entry, std::nullopt));
        }
    }
    view->SetPack(std::move(pack));
    view->UpdateState();
}

}  // namespace

void DetailLotView::OnCloned(const Engine::CloneMap& map) {
    mainItemPackView = map.Map(mainItemPackView);
    otherItemOrBonusPackView = map.Map(otherItemOrBonusPackView);
}

void DetailLotView::SetShopLot(Catalog::ShopLotPtr value) {
    if (value == shopLot) return;
    shopLot = std::move(value);
    InvalidateState();
}

void DetailLotView::SetLotFactor(double value) {
    if (value == lotFactor) return;
    lotFactor = value;
    InvalidateState();
}

void DetailLotView::OnUpdateState() {
    mainItems.clear();
    otherItemOrBonuses.clear();
    if (!shopLot) return;
    for (int i = 0; i < static_cast<int>(shopLot->ItemOrBonuses().size()); ++i) {
        ItemOrBonus entry = shopLot->GetContentWithFactor(i, lotFactor);
        // IsItem comes first, so the item type is read only from items and a bonus always counts
        // as other. A lot with coins, another item and a bonus gives one main and two other
        // entries.
        const bool main = entry.IsItem() && std::ranges::find(mainItemTypes, entry.ItemType()) != std::end(mainItemTypes);
        if (main) {
            mainItems.push_back(*entry.Item());
        } else {
            otherItemOrBonuses.push_back(std::move(entry));
        }
    }
    ShowPack(mainItemPackView.Get(), mainItems);
    ShowPack(otherItemOrBonusPackView.Get(), otherItemOrBonuses);
}

}  // namespace Varko::Shop
