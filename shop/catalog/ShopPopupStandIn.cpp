/*
 * Forwards the waiting pop-up to the game's factory and answers the other window requests with a
 * log line.
 */
#include "shop/catalog/ShopPopupStandIn.h"

#include "popups/factory/PopUpFactory.h"
#include "engine/Log.h"
#include "engine/routines/Routine.h"

namespace Varko::Shop {

Core::WaitingPopup* ShopPopupStandIn::ShowWaitingPopup(const std::string& textId, std::function<void()> hideAction) {
    return popUpFactory.ShowWaitingPopup(textId, std::move(hideAction));
}

void ShopPopupStandIn::ShowLotUnavailablePopup(std::function<void()> hideAction) {
    Engine::Log::Info("[ShopPopupFactory] [ShowLotUnavailablePopup]");
    // No window will close later, so the callback runs at once; an empty std::function would throw
    // when called.
    if (hideAction) hideAction();
}

void ShopPopupStandIn::ShowPurchaseErrorPopup() { Engine::Log::Info("[ShopPopupFactory] [ShowPurchaseErrorPopup]"); }

Engine::Routine ShopPopupStandIn::ShowPurchaseResultPopupRoutine(std::vector<BrisenKovald::Server::ItemOrBonus> goods) {
    Engine::Log::InfoF("[ShopPopupFactory] [ShowPurchaseResultPopup] {0} goods", goods.size());
    // Makes the body a coroutine, as the return type needs.
    co_return;
}

}  // namespace Varko::Shop
