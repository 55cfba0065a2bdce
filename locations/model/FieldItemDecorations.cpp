/*
 * Fixes the decoration counts, the mask and the card list at construction, and answers card
 * lookups with a range check.
 */
#include "locations/model/FieldItemDecorations.h"

#include <algorithm>
#include <utility>

namespace Varko::Locations {

// The mask is capped at the level's length while Built is not: length 3 and built 5 give a mask of
// 7 but Built 5.
FieldItemDecorations::FieldItemDecorations(std::int32_t length, std::int32_t built, std::vector<std::int32_t> buildBonus,
                                           bool needFixItem)
    : Mask(FieldItemDecorMask::Generate(std::min(length, built))),
      Length(length),
      Built(built),
      NeedFixItem(needFixItem),
      BuildBonus(std::move(buildBonus)) {}

std::int32_t FieldItemDecorations::Bonus(std::int32_t i) const {
    if (i < 0 || i >= static_cast<std::int32_t>(BuildBonus.size())) return 0;
    return BuildBonus[static_cast<std::size_t>(i)];
}

}  // namespace Varko::Locations
