#pragma once
// The client mirror of one conversion offer: a shop group the server switches active and inactive.

#include <cstdint>
#include <string>

#include "core/client/AspectBase.h"
#include "core/client/AspectItemClassAttribute.h"
#include "shop/catalog/ShopLot.h"

namespace Varko::Shop::Catalog {
class ShopCatalog;
}

namespace Varko::ConversionOffers {

/// `Activated` (num1, the server's own count) also picks the lot; the descriptor gives the group
/// ("group"), the flag "active" and the offer's id ("logic").
class ConversionOfferAspect final : public Client::AspectBase {
    VARKO_ASPECT_ITEM_CLASS(ConversionOfferAspect, offerConversion)

public:
    [[nodiscard]] std::int32_t Activated() const;
    [[nodiscard]] std::string LotGroup() const;
    [[nodiscard]] bool Active() const;
    [[nodiscard]] std::string Logic() const;
    /// The lot of the group, exactly as stored, at `Activated` modulo the group's size; none for
    /// an unknown or empty group.
    [[nodiscard]] Shop::Catalog::ShopLotPtr GetProductOrNull(const Shop::Catalog::ShopCatalog& catalog) const;
    void ManualActivate();
    /// Tells the server the player passed on the offer.
    void Ignore();

    void OnCreate() override;
    void OnUpdate() override;
    void OnRemove() override;
};

}  // namespace Varko::ConversionOffers
