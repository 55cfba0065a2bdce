#pragma once
// The shop's window factory until the shop windows exist.

#include "shop/catalog/IShopPopupFactory.h"

namespace Varko::Core {
class PopUpFactory;
}

namespace Varko::Shop {

/// Opens the configured waiting pop-up through the game's pop-up factory; the lot-unavailable,
/// purchase-error and purchase-result windows are only logged ("[ShopPopupFactory] [Show…]"),
/// and the result routine ends at once. The factory outlives it.
class ShopPopupStandIn final : public IShopPopupFactory {
public:
    explicit ShopPopupStandIn(Core::PopUpFactory& popUpFactory) : popUpFactory(popUpFactory) {}

    Core::WaitingPopup* ShowWaitingPopup(const std::string& textId, std::function<void()> hideAction) override;
    void ShowLotUnavailablePopup(std::function<void()> hideAction) override;
    void ShowPurchaseErrorPopup() override;
    Engine::Routine ShowPurchaseResultPopupRoutine(std::vector<BrisenKovald::Server::ItemOrBonus> goods) override;

private:
    Core::PopUpFactory& popUpFactory;
};

}  // namespace Varko::Shop
