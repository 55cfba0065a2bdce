#pragma once
// A button that opens an information window from a template.

#include <string>

#include "core/views/framework/GameBehaviour.h"

namespace Varko::Bonuses {

/// `ShowPopup` (bound to a button) queues the window of `popupTemplate` (a registered template
/// path); nothing without one.
class BonusPopupActivator final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(BonusPopupActivator)

    BonusPopupActivator() = default;
    BonusPopupActivator(const BonusPopupActivator&) = default;

    void ShowPopup();

    std::string popupTemplate;
};

}  // namespace Varko::Bonuses
