#pragma once
// The decorations of a building's current level, rebuilt at every update of the building.

#include <cstdint>
#include <vector>

#include "locations/model/FieldItemDecorMask.h"

namespace Varko::Locations {

/// `Length` decorations on the current level, of which the first `Built` are built; `Mask` has
/// a bit for each built one that the level has. A damaged building (`NeedFixItem`) builds nothing
/// until it is repaired. `BuildBonus` holds the cards collected for each decoration.
struct FieldItemDecorations {
    FieldItemDecorations() = default;
    FieldItemDecorations(std::int32_t length, std::int32_t built, std::vector<std::int32_t> buildBonus, bool needFixItem);

    FieldItemDecorMask Mask;
    std::int32_t Length = 0;
    std::int32_t Built = 0;
    bool NeedFixItem = false;
    std::vector<std::int32_t> BuildBonus;

    [[nodiscard]] bool IsBuilt(std::int32_t i) const { return i < Built; }
    [[nodiscard]] bool Has(std::int32_t i) const { return i >= 0 && i < Length; }
    [[nodiscard]] bool CanBuild(std::int32_t i) const { return !NeedFixItem && i >= Built; }
    /// The cards of decoration i; 0 outside the list.
    [[nodiscard]] std::int32_t Bonus(std::int32_t i) const;
};

}  // namespace Varko::Locations
