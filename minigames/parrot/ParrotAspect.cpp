/*
 * Both counts are read from the item on each call and no copy is kept, while the two requests go
 * out as actions on it.
 */
#include "minigames/parrot/ParrotAspect.h"

#include "server/items/Item.h"

namespace Varko::Parrot {

namespace Enums = BrisenKovald::Enums;

std::int32_t ParrotAspect::NumberOfSteps() const { return Item().Num1(); }
std::int32_t ParrotAspect::UsedSteps() const { return Item().Num2(); }
void ParrotAspect::Collect(std::int32_t parrotIndex) { ApplyAction(Enums::ActionChoice::Collect, parrotIndex); }
void ParrotAspect::Finish() { ApplyAction(Enums::ActionChoice::MarkRead); }

}  // namespace Varko::Parrot
