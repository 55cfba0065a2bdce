#pragma once
// The one place that opens the shop's own windows.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/features/IShopWindows.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Task.h"
#include "engine/scene/Object.h"
#include "popups/windows/DialogCompleteState.h"
#include "server/items/ItemOrBonus.h"
#include "shop/catalog/IShopPopupFactory.h"
#include "shop/catalog/ShopLot.h"

namespace Engine {
class GameObject;
}
namespace Varko::Core {
class PopUpFactory;
class WaitingPopup;
class WindowBaseView;
struct GameConfigTemplate;
}
namespace Varko::Framework::Bundles {
class IAssetProvider;
}
namespace Varko::Features {
class IPlayerData;
}
namespace Varko::Services {
class ExternalStorage;
}

namespace Varko::Shop {

class GamePurchasePopup;
class PurchaseResultPopup;
class ShopConfig;
class ShopController;
class ShopPopup;
class SpecialShopPopup;

using ShopPageType = Features::ShopPageType;

/// Opens the shop window on a page (remembering the page open last under "Shop.ActivePage"), the
/// special shop of one group, the in-game purchase confirmation, the purchase result, the
/// lot-unavailable and purchase-error notices, and forwards the waiting pop-up and the yes/no
/// dialog to the game's pop-up factory. Templates come from the `ShopConfig` asset, looked up on
/// first use and kept while the asset lives. Every failure is logged ("[ShopController] [<op>]
/// …") and the operation gives none. Made by the shop service, which it outlives never; every
/// argument outlives it. Main thread only.
class ShopPopupFactory final : public IShopPopupFactory, public Features::IShopWindows {
public:
    using Callback = std::function<void()>;
    using ResultCallback = std::function<void(bool)>;

    static constexpr std::string_view StorageActivePageKey = "Shop.ActivePage";
    /// The bundle template of the purchase-error notice (relative to "Assets/Varko/").
    static constexpr std::string_view PURCHASE_ERROR_POPUP = "Shop/Templates/PurchaseErrorPopup";

    ShopPopupFactory(ShopController& shop, Framework::Bundles::IAssetProvider& bundleManager,
                     Features::IPlayerData& player, Core::PopUpFactory& popUpFactory,
                     Services::ExternalStorage& externalStorage);
    ~ShopPopupFactory() override;
    ShopPopupFactory(const ShopPopupFactory&) = delete;
    ShopPopupFactory& operator=(const ShopPopupFactory&) = delete;

    /// The cached configuration while that asset lives; else looked up again (may be none).
    [[nodiscard]] std::shared_ptr<ShopConfig> GetConfigOrNull();

    ShopPopup* ShowShopPopup(ShopPageType pageType);
    GamePurchasePopup* ShowGamePurchasePopup(const Catalog::ShopLotPtr& lot, const std::string& titleId,
                                             ResultCallback callback, double lotFactor);
    SpecialShopPopup* ShowSpecialShopPopupOrNull(const std::string& groupId, const std::string& titleTextId,
                                                 float toolFactor, ResultCallback deactivationCallback);
    PurchaseResultPopup* ShowPurchaseResultPopup(const std::vector<BrisenKovald::Server::ItemOrBonus>& firstPack,
                                                 Callback deactivationCallback);
    Core::WindowBaseView* ShowLotUnavailableWindow(Callback deactivationCallback);

    /// The shop window open in the scene, or none.
    [[nodiscard]] ShopPopup* GetActiveShop() const;
    /// Completes with the window's result when it is destroyed; false at once when none opened.
    Engine::Task<bool> ShowShopAsync(ShopPageType pageType);
    /// The destroy handler of every window `ShowShopPopup` opened: stores its active page when it
    /// is a page (Coins to VarkoBox).
    void OnShopPopupDestroy(ShopPopup& shopPopup);
    /// Whether the index is one of the window's pages (not `None`, not `LastOpen`).
    [[nodiscard]] static bool IsPage(std::int32_t index);
    /// The page stored at the last close; Energy when none, or when the stored value is no page.
    [[nodiscard]] ShopPageType StoredPage() const;
    /// The no-shop-lots dialog's answer: `YES` restarts the game (`Reconnect`).
    static void OnNoShopLotsDialogComplete(Core::DialogCompleteState result);
    /// Yes/no dialog with no visibility checker; nothing without a pop-up factory.
    void ShowYesNoDialog(const std::string& textId, std::function<void(Core::DialogCompleteState)> callback);

    // The shop service's windows -----------------------------------------------------------------
    Core::WaitingPopup* ShowWaitingPopup(const std::string& textId, std::function<void()> hideAction) override;
    void ShowLotUnavailablePopup(std::function<void()> hideAction) override { ShowLotUnavailableWindow(std::move(hideAction)); }
    /// Shows the notice once the application has the input focus again.
    void ShowPurchaseErrorPopup() override;
    /// Ends when the result window has closed, or at once when it cannot be opened.
    Engine::Routine ShowPurchaseResultPopupRoutine(std::vector<BrisenKovald::Server::ItemOrBonus> goods) override;

    // Other features -------------------------------------------------------------------------------
    void ShowShopOrSelectPage(ShopPageType pageType) override;
    void ShowSpecialShopPopup(const std::string& groupId, const std::string& titleTextId, float toolFactor,
                              std::function<void(bool)> deactivationCallback) override {
        ShowSpecialShopPopupOrNull(groupId, titleTextId, toolFactor, std::move(deactivationCallback));
    }
    [[nodiscard]] std::string RepairToolGroupId() const override;

private:
    /// Instance of the template with the component; logs and gives none on each failure.
    template <typename T>
    T* InstantiateOrNull(const Core::GameConfigTemplate* field, std::string_view op, std::string_view nullText,
                         std::string_view componentName);
    Engine::Routine InstantiateOrLogError(std::string relativePath);
    /// Keeps the removal of the factory's handler from a window for the factory's destruction.
    template <typename T, typename Event>
    void Forget(T* window, Event T::*event);

    ShopController& shop;
    Framework::Bundles::IAssetProvider& bundleManager;
    Core::PopUpFactory& popUpFactory;
    Features::IPlayerData& player;
    std::weak_ptr<ShopConfig> config;
    Services::ExternalStorage& externalStorage;
    std::vector<Engine::Ref<ShopPopup>> openShops;
    /// Removes the factory's handlers from the windows still alive when it goes first.
    std::vector<std::pair<Engine::Ref<Engine::Object>, std::function<void()>>> unsubscribers;
};

}  // namespace Varko::Shop
