#pragma once
// Marks a building slot in a field template.

#include "core/features/FieldItemPosition.h"
#include "engine/scene/Component.h"

namespace Varko::Locations {

/// The place of the building of slot `position`; the field's places are numbered 1 to n.
class FieldItemPlace final : public Engine::Component {
public:
    ENGINE_CLONEABLE(FieldItemPlace)

    FieldItemPosition position = FieldItemPosition::First;

    [[nodiscard]] FieldItemPosition Position() const { return position; }
    /// The editing reset.
    void Reset() { position = FieldItemPosition::First; }
};

}  // namespace Varko::Locations
