/*
 * Holds the stateless price checks behind the lot views: one compares the player's stock with the
 * price, one turns the answer into a choice of two backgrounds, and one tells whether a stock
 * change touches the price at all.
 */
#include "shop/windows/LotAffordability.h"

#include "core/features/IPlayerData.h"
#include "core/types/PackedType.h"
#include "engine/scene/GameObject.h"
#include "shop/catalog/ShopLot.h"

namespace Varko::Shop {

// The bound is inclusive: with a price of 100, a stock of 100 passes and 99 fails. Without a lot,
// both the price and the packed type fall back to 0.
bool LotAffordability::Affordable(const Catalog::ShopLot* lot, const Features::IPlayerData* player) {
    if (player == nullptr) return false;
    const std::int64_t price = lot != nullptr ? lot->InGamePrice().Num() : 0;
    const std::int32_t type = lot != nullptr ? lot->InGamePrice().PackedType() : 0;
    return player->GetConsumableItemCount(type) >= price;
}

void LotAffordability::ShowBackground(bool affordable, Engine::GameObject* active, Engine::GameObject* inactive) {
    if (active != nullptr) active->SetActive(affordable);
    if (inactive != nullptr) inactive->SetActive(!affordable);
}

// Compares just the item type unpacked from the value; without a lot, `none` is the type that
// matches.
bool LotAffordability::ConcernsPrice(const Catalog::ShopLot* lot, std::int32_t packedType) {
    const auto priceType = lot != nullptr ? lot->InGamePrice().ItemType() : BrisenKovald::Enums::ItemType::none;
    return Core::PackedType::UnpackItemType(packedType) == priceType;
}

}  // namespace Varko::Shop
