/*
 * Passes the configured template path to the popup queue when a context and a factory exist;
 * otherwise a click does nothing.
 */
#include "slot/bonuses/views/BonusPopupActivator.h"

#include "slot/bonuses/views/BonusInfoPopup.h"
#include "slot/bonuses/views/BonusViewContext.h"

namespace Varko::Bonuses {

void BonusPopupActivator::ShowPopup() {
    IBonusViewContext* context = BonusContextOrNull();
    if (Core::PopUpFactory* factory = context != nullptr ? context->PopUpFactoryOrNull() : nullptr) {
        BonusInfoPopup::ShowBonusInfo(*factory, popupTemplate);
    }
}

}  // namespace Varko::Bonuses
