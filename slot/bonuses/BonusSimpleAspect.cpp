#include "slot/bonuses/BonusSimpleAspect.h"

#include "server/items/Item.h"

namespace Varko::Bonuses {

float BonusSimpleAspect::Factor() const { return static_cast<float>(Item().Num2()) * 0.001F; }

}  // namespace Varko::Bonuses
