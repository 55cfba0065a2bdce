/*
 * Reaches the journal through the progression context, looked up anew on each call instead of
 * cached.
 */
#include "progression/journal/view/JournalViews.h"

#include "progression/tutorial/TutorialViewContext.h"

namespace Varko::Journal {

JournalList* JournalOrNull() {
    auto* context = Tutorial::ProgressionContextOrNull();
    return context != nullptr ? context->JournalListOrNull() : nullptr;
}

}  // namespace Varko::Journal
