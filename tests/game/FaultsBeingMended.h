#pragma once
// Faults the composed client's checks find today, which their owners are mending: each row is
// removed as its mend lands. A row here is a fault, not an exception: nothing new goes in.

#include <set>
#include <string>

namespace VarkoTest::FaultsBeingMended {

/// "Controller/parameter" of flags that only a flag layer reads.
inline const std::set<std::string> kFlags = {
#include "tests/game/FaultsBeingMended.flags.inc"
};
/// Hide states that leave their part seen or pressable, as the check words them.
inline const std::set<std::string> kHideStates = {
#include "tests/game/FaultsBeingMended.hides.inc"
};
/// Events nobody hears, as the check words them.
inline const std::set<std::string> kEvents = {
#include "tests/game/FaultsBeingMended.events.inc"
};
/// Animator warnings the composed client's tests log.
inline const std::set<std::string> kAnimatorWarnings = {
#include "tests/game/FaultsBeingMended.warnings.inc"
};

}  // namespace VarkoTest::FaultsBeingMended
