/*
 * Reads the mask from the item on every call, so nothing is cached here.
 */
#include "slot/bonuses/BonusPremiumAspect.h"

#include "server/items/Item.h"

namespace Varko::Bonuses {

std::int32_t BonusPremiumAspect::Features() const { return Item().Num2(); }

}  // namespace Varko::Bonuses
