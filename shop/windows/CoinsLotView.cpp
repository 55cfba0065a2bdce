/*
 * Adds an affordability background to the shop lot view and keeps it in step with the player's
 * item counts. OnPlayerChanged moves the subscription to the current player, its handler marks the
 * view for redraw, and OnUpdateState picks the background.
 */
#include "shop/windows/CoinsLotView.h"

#include "core/features/IPlayerData.h"
#include "engine/scene/GameObject.h"
#include "shop/windows/LotAffordability.h"

namespace Varko::Shop {

CoinsLotView::CoinsLotView(const CoinsLotView& other)
    : ShopLotView(other), backgroundActive(other.backgroundActive), backgroundInactive(other.backgroundInactive) {}

void CoinsLotView::OnCloned(const Engine::CloneMap& map) {
    ShopLotView::OnCloned(map);
    backgroundActive = map.Map(backgroundActive);
    backgroundInactive = map.Map(backgroundInactive);
}

std::string CoinsLotView::IconId() const {
    // A missing lot and a lot without the tag both end in the default icon.
    return shopLot && shopLot->HasTag("Icon") ? shopLot->TagValue("Icon") : std::string("Coins.01");
}

void CoinsLotView::OnUpdateState() {
    ShopLotView::OnUpdateState();
    LotAffordability::ShowBackground(LotAffordability::Affordable(shopLot.get(), player), backgroundActive.Get(),
                                     backgroundInactive.Get());
}

void CoinsLotView::OnPlayerChanged(Features::IPlayerData* previous) {
    // The id belongs to the previous player's event, so it is used here before the new
    // subscription overwrites it.
    if (previous != nullptr) previous->EvConsumableItemChanged.Unsubscribe(consumableId);
    consumableId = 0;
    if (player != nullptr) {
        consumableId = player->EvConsumableItemChanged.Subscribe([this](std::int32_t packedType, std::int64_t) {
            if (LotAffordability::ConcernsPrice(shopLot.get(), packedType)) InvalidateState();
        });
    }
}

void CoinsLotView::OnDispose() {
    // The handler captures this, so it must be removed before the view goes away.
    if (player != nullptr) player->EvConsumableItemChanged.Unsubscribe(consumableId);
    consumableId = 0;
    player = nullptr;
    ShopLotView::OnDispose();
}

}  // namespace Varko::Shop
