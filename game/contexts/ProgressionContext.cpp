/*
 * Holds the interface getters and navigation actions that need complete manager types. Both kinds
 * read the owner when called, so an empty one yields null or a no-op.
 */
#include "game/contexts/ProgressionContext.h"

#include "core/actions/ActionQueue.h"
#include "core/features/IOfferTrigger.h"
#include "core/features/IPiggyBank.h"
#include "core/features/IRandomAttackTarget.h"
#include "hud/navigation/NavigationManager.h"
#include "popups/factory/PopUpFactory.h"
#include "progression/achievements/AchievementList.h"
#include "progression/dailybonus/DailyBonusController.h"
#include "progression/dailyquest/DailyQuestController.h"
#include "progression/journal/JournalList.h"
#include "progression/news/NewsCache.h"
#include "progression/player/PlayerData.h"
#include "progression/profiles/ProfileManager.h"
#include "progression/questionnaire/QuestionnaireController.h"
#include "progression/tutorial/HintManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "shop/offers/OfferController.h"

namespace Varko::Core {

// `OfferController` must be complete here for the conversion to `IOfferTrigger`; a null pointer
// stays null through it.
Features::IOfferTrigger* ProgressionContext::OffersOrNull() { return offers.get(); }

Features::IRandomAttackTarget* ProgressionContext::RandomAttackTargetOrNull() { return attackTarget.get(); }

// Tests the owner on every call, since a manager seen earlier may have been reset since.
void ProgressionContext::NavigateToPyramidInvite() {
    if (navigationManager) navigationManager->NavigateToPyramidInvite();
}

void ProgressionContext::NavigateToAchievements() {
    if (navigationManager) navigationManager->NavigateToAchievements();
}

}  // namespace Varko::Core
