#pragma once

#include "engine/scene/Component.h"

namespace Varko::Framework::Inventory {

/// Marks the exact landing point of reward flights inside a HUD object.
class PlaceOfDelivery : public Engine::Component {
public:
    ENGINE_CLONEABLE(PlaceOfDelivery)
};

}  // namespace Varko::Framework::Inventory
