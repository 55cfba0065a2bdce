/*
 * Opens the coming-soon notice through the shared pop-up factory when the button on the same
 * object is clicked.
 */
#include "popups/windows/ComingSoonPopupActivator.h"

#include "popups/context/GameLinks.h"
#include "popups/factory/PopUpFactory.h"
#include "engine/ui/Button.h"

namespace Varko::Util {

void ComingSoonPopupActivator::OnEnable() {
    button = GetComponent<Engine::Button>();
    // The listener captures `this`, so OnDisable has to remove it before the component goes.
    if (Engine::Button* target = button.Get()) clickId = target->OnClick().AddListener([this] { OnClick(); });
}

void ComingSoonPopupActivator::OnDisable() {
    if (Engine::Button* target = button.Get()) target->OnClick().RemoveListener(clickId);
    clickId = 0;
}

void ComingSoonPopupActivator::OnClick() { Core::GameLinks::GetPopUpFactory().ShowComingSoonPopup(type, nullptr); }

}  // namespace Varko::Util
