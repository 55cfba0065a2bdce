#pragma once
// Shown after a failed purchase: close, or go to support.

#include "popups/windows/WindowBaseView.h"

namespace Varko::Settings {

class PurchaseErrorPopup : public Core::WindowBaseView {
public:
    ENGINE_CLONEABLE(PurchaseErrorPopup)

    void OnCloseButtonClick();
    void OnSupportButtonClick();
};

}  // namespace Varko::Settings
