/*
 * Turns a shot result and the fact of a theft into one kind, and a kind into its name for logs.
 */
#include "progression/journal/JournalEntryType.h"

namespace Varko::Journal {

const char* ToString(JournalEntryType type) {
    switch (type) {
        case JournalEntryType::Attack: return "Attack";
        case JournalEntryType::Defence: return "Defence";
        case JournalEntryType::Raid: return "Raid";
        case JournalEntryType::LocationShield: return "LocationShield";
    }
    // Reached only by a value outside the four enumerators.
    return "Unknown";
}

JournalEntryType EntryTypeOf(std::int32_t shotResult, bool stolenSomething) {
    // The shields are tested first: (1, true) is Defence, (0, true) Raid, (0, false) Attack.
    if (shotResult == 1) return JournalEntryType::Defence;
    if (shotResult == 2) return JournalEntryType::LocationShield;
    return stolenSomething ? JournalEntryType::Raid : JournalEntryType::Attack;
}

}  // namespace Varko::Journal
