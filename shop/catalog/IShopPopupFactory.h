#pragma once
// The windows the shop service opens during a purchase.

#include <functional>
#include <string>
#include <vector>

#include "server/items/ItemOrBonus.h"

namespace Engine {
class Routine;
}
namespace Varko::Core {
class WaitingPopup;
}

namespace Varko::Shop {

/// Implemented by the shop's window factory.
class IShopPopupFactory {
public:
    virtual ~IShopPopupFactory() = default;
    /// The waiting pop-up with the text id; `hideAction` (may be empty) once it has hidden.
    virtual Core::WaitingPopup* ShowWaitingPopup(const std::string& textId, std::function<void()> hideAction) = 0;
    /// The server refused the lot; `hideAction` (may be empty) once the window has hidden.
    virtual void ShowLotUnavailablePopup(std::function<void()> hideAction) = 0;
    /// The store purchase failed.
    virtual void ShowPurchaseErrorPopup() = 0;
    /// Shows the goods and ends when the window has closed.
    virtual Engine::Routine ShowPurchaseResultPopupRoutine(std::vector<BrisenKovald::Server::ItemOrBonus> goods) = 0;
};

}  // namespace Varko::Shop
