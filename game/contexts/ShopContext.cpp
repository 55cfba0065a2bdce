/*
 * Carries out the shop context's calls that need the complete manager types, which the header only
 * forward-declares. Each reads the owner's pointers when it is called, and a missing manager makes
 * the two Show calls return false without opening anything.
 */
#include "game/contexts/ShopContext.h"

#include "core/features/IShuffleController.h"
#include "core/timers/Timers.h"
#include "minigames/shuffle/ShuffleController.h"
#include "minigames/varkobox/VarkoBoxController.h"
#include "minigames/varkowheel/VarkoWheelController.h"
#include "popups/factory/PopUpFactory.h"
#include "shop/contracts/ContractOfferController.h"
#include "shop/offers/ContextualOffersController.h"
#include "shop/piggybank/PiggyBankActor.h"
#include "shop/promo/PromoController.h"
#include "slot/bonuses/BonusHolder.h"
#include "slot/bonuses/views/BonusInfoPopup.h"

namespace Varko::Core {

Features::IShuffleController* ShopContext::ShopShuffleOrNull() { return shuffle.get(); }

bool ShopContext::ShowPrizeWheel() {
    if (varkoWheelController == nullptr) return false;
    varkoWheelController->ShowVarkoWheel();
    return true;
}

bool ShopContext::ShowBonusInfoPopup(BrisenKovald::Enums::BonusType type) {
    Bonuses::BonusAspectBase* bonus = nullptr;
    // The null tests stand before the lookup, so the short circuit skips it when either manager is
    // absent; `bonus` is used only after a lookup that returned true.
    if (bonusHolder == nullptr || popUpFactory == nullptr || !bonusHolder->TryGetOneBonus(type, bonus)) return false;
    Bonuses::BonusInfoPopup::ShowBonusInfoPopup(*popUpFactory, bonus);
    return true;
}

void ShopContext::MarkVarkoBoxesSeen() {
    if (varkoBoxController) varkoBoxController->MarkAsSeen();
}

}  // namespace Varko::Core
