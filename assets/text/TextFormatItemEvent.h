#pragma once

#include "assets/text/TextFormatItem.h"
#include "engine/ui/ComponentEvent.h"

namespace Varko::Framework {

/// The event type by which scene-bound handlers of views pass an item to a composed label.
using TextFormatItemEvent = Engine::ComponentEvent<const TextFormatItem&>;

}  // namespace Varko::Framework
