/*
 * Derives the float factor and the whole percents independently from the same integer on the item.
 */
#include "slot/bonuses/BonusSimpleAspect.h"

#include "server/items/Item.h"

namespace Varko::Bonuses {

float BonusSimpleAspect::Factor() const { return static_cast<float>(Item().Num2()) * 0.001F; }

std::int64_t BonusSimpleAspect::Percents() const { return static_cast<std::int64_t>(Item().Num2()) / 10; }

}  // namespace Varko::Bonuses
