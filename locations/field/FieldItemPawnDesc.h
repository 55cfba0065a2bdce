#pragma once
// The field renderer's description of one building.

#include <functional>

#include "core/features/FieldItemLevel.h"
#include "core/features/FieldItemPosition.h"
#include "locations/model/FieldItemDecorMask.h"

namespace Varko::Locations {

/// A value record, copied, never shared: what `FieldController::DisplayFieldItem` shows on the
/// slot `Position`.
struct FieldItemPawnDesc {
    /// 1-based slot.
    FieldItemPosition Position;
    /// Picks the level entry of the building view set; level 0 is an entry too.
    FieldItemLevel Level;
    /// Built decorations, bit i = decoration i.
    FieldItemDecorMask DecorMask;
    bool Damaged = false;
    /// Shows the building half transparent.
    bool FadeOut = false;
    /// Run with `Position` when the player taps the building; may be empty.
    std::function<void(FieldItemPosition)> ClickAction;
};

}  // namespace Varko::Locations
