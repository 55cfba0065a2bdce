#pragma once
// The congratulation window of a chain of personal-event levels.

#include "popups/windows/WindowBaseView.h"

namespace Varko::Bandit {

/// A plain window; its template carries its art. Nothing in the client opens it.
class BanditChainCongradsPopup final : public Core::WindowBaseView {
public:
    ENGINE_CLONEABLE(BanditChainCongradsPopup)
};

}  // namespace Varko::Bandit
