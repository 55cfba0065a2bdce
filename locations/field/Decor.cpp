/*
 * Tests a decoration's include and exclude masks against a building's decor mask, and upgrades
 * older records to those masks on load.
 */
#include "locations/field/Decor.h"

namespace Varko::Locations {

bool Decor::CheckVisible(std::int32_t groups) const {
    // In `Any` mode an empty include mask would fail every test, so 0 skips it.
    if (groupIncludeMask != 0) {
        if (groupIncludeMode == DecorGroupIncludeMode::All && (groups & groupIncludeMask) != groupIncludeMask) return false;
        if (groupIncludeMode == DecorGroupIncludeMode::Any && (groups & groupIncludeMask) == 0) return false;
    }
    return groupExcludeMask == 0 || (groups & groupExcludeMask) == 0;
}

void Decor::Reset() {
    dataspec = 1;
    groupIncludeMask = 0;
    groupExcludeMask = 0;
}

void Decor::OnAfterLoad() {
    if (dataspec > 0) return;
    dataspec = 1;
    if (decorGroup.value >= 1) {
        decorGroup.value = 0;
        groupIncludeMask = static_cast<std::int32_t>(0x80000000U);
    }
}

}  // namespace Varko::Locations
