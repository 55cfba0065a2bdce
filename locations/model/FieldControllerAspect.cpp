/*
 * Sends the player's collect request as a single item action.
 */
#include "locations/model/FieldControllerAspect.h"

namespace Varko::Locations {

void FieldControllerAspect::Collect() { ApplyAction(BrisenKovald::Enums::ActionChoice::Collect); }

}  // namespace Varko::Locations
