/*
 * Holds the getters that need complete manager types, either to call a member on the shop
 * controller or to convert a concrete controller to the feature interface that menu code receives.
 */
#include "game/contexts/MenuContext.h"

#include "challenges/leaderboard/LeaderboardController.h"
#include "core/actions/ActionQueue.h"
#include "core/features/IPremiumMode.h"
#include "core/features/IShuffleController.h"
#include "core/features/IVarkoBoxController.h"
#include "hud/navigation/NavigationManager.h"
#include "minigames/shuffle/ShuffleController.h"
#include "popups/factory/PopUpFactory.h"
#include "progression/achievements/AchievementList.h"
#include "progression/journal/JournalList.h"
#include "progression/journal/view/JournalPopUps.h"
#include "progression/player/PlayerData.h"
#include "progression/profiles/ProfileManager.h"
#include "progression/tutorial/HintManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "shop/catalog/ShopController.h"
#include "shop/windows/ShopPopupFactory.h"

namespace Varko::Core {

// The test has to come before the call, because the factory is reached through the controller and
// an empty `shop` has none to ask.
Features::IShopWindows* MenuContext::MenuShopWindowsOrNull() { return shop ? &shop->PopupFactory() : nullptr; }

// Converting a null controller pointer to its interface keeps it null, so an empty `shuffle` needs
// no separate test.
Features::IShuffleController* MenuContext::MenuShuffleOrNull() { return shuffle.get(); }

Features::ILeaderboards* MenuContext::MenuLeaderboardsOrNull() { return leaderboard.get(); }

}  // namespace Varko::Core
