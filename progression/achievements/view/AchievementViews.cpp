/*
 * Asks the progression context for the list on each call and keeps no pointer, so a changed
 * context is picked up.
 */
#include "progression/achievements/view/AchievementViews.h"

#include "progression/tutorial/TutorialViewContext.h"

namespace Varko::Achievements {

AchievementList* AchievementsOrNull() {
    auto* context = Tutorial::ProgressionContextOrNull();
    return context != nullptr ? context->AchievementListOrNull() : nullptr;
}

}  // namespace Varko::Achievements
