#pragma once
// Marks the place of a raid safe in a field template.

#include "engine/scene/Component.h"

namespace Varko::Locations {

/// No data: its object's position is a safe's place.
class FieldSafePlace final : public Engine::Component {
public:
    ENGINE_CLONEABLE(FieldSafePlace)
};

}  // namespace Varko::Locations
