#pragma once

#include <cstdint>

namespace Varko::Journal {

/// How a journal row or toast tells what happened.
enum class JournalEntryType : std::int32_t { Attack = 1, Defence = 2, Raid = 3, LocationShield = 4 };

[[nodiscard]] const char* ToString(JournalEntryType type);
/// `shotResult` 1 is a shield, 2 the location's shield, whatever was stolen; otherwise a raid
/// when something was stolen, else an attack.
[[nodiscard]] JournalEntryType EntryTypeOf(std::int32_t shotResult, bool stolenSomething);

}  // namespace Varko::Journal
