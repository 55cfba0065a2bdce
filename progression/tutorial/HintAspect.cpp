/*
 * Reads the flag and key from the item's descriptor on each call, and sends Activate for a slap
 * and Default for a kill.
 */
#include "progression/tutorial/HintAspect.h"

#include "server/items/Item.h"

namespace Varko::Tutorial {

bool HintAspect::Active() const { return Item().DescBool("active"); }
std::optional<std::string> HintAspect::KeyOrNull() const { return Item().DescStringOrNull("key"); }
void HintAspect::Slap() { ApplyAction(BrisenKovald::Enums::ActionChoice::Activate); }
void HintAspect::Kill() { ApplyAction(BrisenKovald::Enums::ActionChoice::Default); }

}  // namespace Varko::Tutorial
