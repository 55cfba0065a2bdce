/*
 * Reads the unread count straight from the item's first number and clears it through a server
 * action.
 */
#include "progression/journal/JournalAspect.h"

#include "server/items/Item.h"

namespace Varko::Journal {

std::int32_t JournalAspect::NewEntries() const { return Item().Num1(); }
void JournalAspect::MarkRead() { ApplyAction(BrisenKovald::Enums::ActionChoice::MarkRead); }

}  // namespace Varko::Journal
