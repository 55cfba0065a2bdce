/*
 * Supplies the slots of the bandit identified by `BASE_BANDIT_ID`, or an empty vector while there
 * is no bandit manager.
 */
#include "game/contexts/BonusContext.h"

#include "core/features/IPlayerData.h"
#include "core/timers/Timers.h"
#include "popups/factory/PopUpFactory.h"
#include "slot/bonuses/BonusHolder.h"
#include "slot/machine/BanditManager.h"

namespace Varko::Core {

std::vector<BrisenKovald::Enums::BanditSlot> BonusContext::MainBanditSlots() {
    return bandit ? bandit->BanditSlots(Bandit::BanditManager::BASE_BANDIT_ID)
                  : std::vector<BrisenKovald::Enums::BanditSlot>{};
}

}  // namespace Varko::Core
