/*
 * Chooses between two pop-ups on each call and opens the chosen one through the menu context's
 * factory. Without a context or a factory it does nothing.
 */
#include "hud/menu/ShowPlayerLevelInfo.h"

#include "hud/menu/MenuViewContext.h"
#include "progression/level/LevelData.h"
#include "progression/level/LevelUpPopup.h"
#include "progression/player/PlayerData.h"
#include "progression/profiles/ProfileForm.h"
#include "progression/profiles/ProfileManager.h"

namespace Varko::Hud {

void ShowPlayerLevelInfo::ShowPopup() {
    IMenuViewContext* context = MenuContextOrNull();
    Core::PopUpFactory* factory = context != nullptr ? context->MenuPopUpFactoryOrNull() : nullptr;
    if (factory == nullptr) return;
    Player::PlayerData* player = context->MenuPlayerOrNull();
    // The prize comes first. A null player skips this branch but still reaches the profile form
    // below, which is then handed that null.
    if (player != nullptr && player->LevelInfo().CanGetPrize()) {
        Player::LevelUpPopup::Show(*factory, player, nullptr);
        return;
    }
    if (Profiles::ProfileManager* profiles = context->MenuProfileManagerOrNull()) {
        Profiles::View::ProfileForm::Show(*factory, player, profiles->ActiveProfile());
    }
}

}  // namespace Varko::Hud
