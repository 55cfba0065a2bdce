/*
 * Reads the discount and both group names from the item's descriptor, and the affected types from
 * its numbers.
 */
#include "shop/promo/PromoChangePriceAspect.h"

#include "server/items/Item.h"

namespace Varko::Promo {

std::int32_t PromoChangePriceAspect::CustomValue() const { return Item().DescInt("visualDiscount"); }

// Empty when the descriptor has no such entry; NewGroupId does the same.
std::string PromoChangePriceAspect::OldGroupId() const { return Item().DescStringOrNull("oldGroup").value_or(std::string()); }

std::string PromoChangePriceAspect::NewGroupId() const { return Item().DescStringOrNull("newGroup").value_or(std::string()); }

std::vector<std::int32_t> PromoChangePriceAspect::AffectedTypes() const {
    const auto& nums = Item().GetNums();
    return {nums.begin(), nums.end()};
}

}  // namespace Varko::Promo
