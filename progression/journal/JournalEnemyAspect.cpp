/*
 * Maps the enemy item's numbers to named getters, with nothing cached, in the same slot order as
 * `JournalEntryAspect`.
 */
#include "progression/journal/JournalEnemyAspect.h"

#include "server/items/Item.h"

namespace Varko::Journal {

std::int32_t JournalEnemyAspect::LocationId() const { return Item().Num1(); }
std::int32_t JournalEnemyAspect::ShotResult() const { return Item().Num2(); }
std::int64_t JournalEnemyAspect::Aggressor() const { return Item().Num3(); }
std::int64_t JournalEnemyAspect::Time() const { return Item().Num4(); }
// A flag of its own on the item, not derived from `ShotResult` as in `JournalEntryAspect`.
bool JournalEnemyAspect::Shield() const { return Item().Bit(); }
void JournalEnemyAspect::Revenge() { ApplyAction(BrisenKovald::Enums::ActionChoice::Activate); }

}  // namespace Varko::Journal
