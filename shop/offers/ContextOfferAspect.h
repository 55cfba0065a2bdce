#pragma once
// One contextual offer: a shop lot offered for a while in one of four kinds, with its own art.

#include <cstdint>
#include <memory>
#include <string>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"
#include "server/protocol/Enums.h"
#include "shop/catalog/ShopLot.h"

namespace Varko::Client {
class AspectTime;
}
namespace Varko::Shop::Catalog {
class ShopCatalog;
}

namespace Varko::ContextualOffers {

/// The kind (`Type`, num1: login, coins, energy or cards), the tier (num2) that picks the lot
/// group ("text"), the art style ("style"), the end ("timeTo"); `TimerId` is
/// "ContextualOffer_" + id, set at creation.
class ContextOfferAspect final : public Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(ContextOfferAspect, offerContext)

public:
    [[nodiscard]] BrisenKovald::Enums::SpecialTag Type() const;
    [[nodiscard]] std::int32_t Tier() const;
    [[nodiscard]] std::string LotGroup() const;
    [[nodiscard]] std::string Style() const;
    [[nodiscard]] std::int64_t TimeTo() const;
    [[nodiscard]] const std::string& TimerId() const { return timerId; }
    [[nodiscard]] std::shared_ptr<const Client::AspectTime> Timer() const;
    /// The group's lot (replacements for the offer's item type applied) at the item's seed
    /// modulo the group's size; none for an unknown or empty group.
    [[nodiscard]] Shop::Catalog::ShopLotPtr GetShopLotOrNull(const Shop::Catalog::ShopCatalog& catalog) const;

    void OnCreate() override;
    void OnRemove() override;

private:
    std::string timerId;
};

}  // namespace Varko::ContextualOffers
