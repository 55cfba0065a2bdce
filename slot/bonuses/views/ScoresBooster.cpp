/*
 * Opens the score booster's information window and fires its "Effect" trigger; without a popup
 * factory or an animator the respective call does nothing.
 */
#include "slot/bonuses/views/ScoresBooster.h"

#include "engine/animation/Animator.h"
#include "slot/bonuses/BonusHolder.h"
#include "slot/bonuses/views/BonusInfoPopup.h"
#include "slot/bonuses/views/BonusViewContext.h"

namespace Varko::Bonuses {

void ScoresBooster::ShowBonusInfo() {
    IBonusViewContext* context = BonusContextOrNull();
    Core::PopUpFactory* factory = context != nullptr ? context->PopUpFactoryOrNull() : nullptr;
    if (factory == nullptr) return;
    BonusHolder* holder = Holder();
    // The pointer is passed on only if the holder still has the bonus; otherwise the window gets
    // null.
    BonusInfoPopup::ShowScoresBoosterInfo(*factory, holder != nullptr && holder->Holds(bonusAspect) ? bonusAspect : nullptr);
}

void ScoresBooster::AnimateBooster() {
    if (Engine::Animator* shown = animator.Get()) shown->SetTrigger("Effect");
}

}  // namespace Varko::Bonuses
