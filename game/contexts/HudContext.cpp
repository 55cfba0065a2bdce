/*
 * Connects HUD views to the shop, the game director and the popup factory, each looked up at call
 * time.
 */
#include "game/contexts/HudContext.h"

#include <utility>

#include "challenges/challenge/views/ChallengePopUps.h"
#include "core/actions/ActionQueue.h"
#include "core/features/IChallenges.h"
#include "core/features/IPremiumMode.h"
#include "game/GameDirector.h"
#include "game/Required.h"
#include "popups/factory/PopUpFactory.h"
#include "progression/player/PlayerData.h"
#include "shop/catalog/ShopController.h"
#include "shop/windows/ShopPopupFactory.h"

namespace Varko::Core {

Features::IShopWindows* HudContext::ShopWindowsOrNull() const { return shop ? &shop->PopupFactory() : nullptr; }

// With no director, the callback receives false before this returns false, so the caller hears the
// outcome both ways.
bool HudContext::TryShowLevelUpPopup(std::function<void(bool)> callBack) {
    if (director) return director->TryShowLevelUpPopup(std::move(callBack));
    // Invoking an empty `std::function` would throw `std::bad_function_call`.
    if (callBack) callBack(false);
    return false;
}

// Has no fallback branch of its own, unlike the methods above.
void HudContext::ShowChallengeRewardPopup(Features::IChallenges& module, Features::ChallengeId id) {
    Challenge::View::ChallengePopUps::ShowChallengeRewardPopup(Required(popUpFactory), module, id);
}

}  // namespace Varko::Core
