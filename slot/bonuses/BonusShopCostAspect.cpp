/*
 * Looks up the replacement lot groups for energy and diamonds in the item's descriptor, by key, on
 * every call.
 */
#include "slot/bonuses/BonusShopCostAspect.h"

#include "server/items/Item.h"

namespace Varko::Bonuses {

std::optional<std::string> BonusShopCostAspect::ReplaceEnergyGroup() const { return Item().DescStringOrNull("energy"); }
std::optional<std::string> BonusShopCostAspect::ReplaceDiamondsGroup() const { return Item().DescStringOrNull("diamonds"); }

}  // namespace Varko::Bonuses
