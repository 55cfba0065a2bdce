#pragma once
// The main shop window: a strip of pages (coins, energy, diamonds, combo packs, …) with tabs.

#include <cstdint>
#include <climits>
#include <string>
#include <vector>

#include "assets/views/components/StateComponent.h"
#include "core/features/IShopWindows.h"
#include "engine/scene/Object.h"
#include "shop/catalog/ShopLot.h"
#include "shop/windows/BaseLotsView.h"
#include "widgets/KeyedEvent.h"

namespace Engine {
class GameObject;
class Rigidbody2D;
}
namespace Varko::Core {
class WindowBaseView;
}
namespace Varko::Features {
class IPlayerData;
}
namespace Varko::Util::UI {
class ScrollRectAssistant;
}

namespace Varko::Shop {

class BaseLotView;
class ShopController;
class ShopPageView;

/// Fills each page from the catalogue through the client configuration's group ids (the price
/// kind of the page only; a running shop-cost bonus's groups once the window has shown), opens
/// with base amounts and animates to the group factors and bonus prices on its first show, and
/// buys through the shop service: store lots at once, game-currency lots after the confirmation.
/// A store success sets `Result` and closes the window; game-currency and combo purchases close
/// it whatever the result. Disabled, it takes the page of the first selected tab.
class ShopPopup final : public Util::Components::StateComponent {
public:
    ShopPopup() = default;
    ShopPopup(const ShopPopup& other);
    ENGINE_CLONEABLE(ShopPopup)
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] ShopController* Shop() const { return shop; }
    void SetShop(ShopController* value);
    [[nodiscard]] Features::IPlayerData* Player() const { return player; }
    void SetPlayer(Features::IPlayerData* value);
    [[nodiscard]] std::int32_t ActivePageIndex() const { return activePageIndex; }
    void SetActivePageIndex(std::int32_t value);
    [[nodiscard]] Features::ShopPageType ActivePageType() const {
        return static_cast<Features::ShopPageType>(activePageIndex);
    }
    void SetActivePageType(Features::ShopPageType value) { SetActivePageIndex(static_cast<std::int32_t>(value)); }
    [[nodiscard]] Engine::GameObject* GetPageObjectOrNull(std::int32_t index) const;
    [[nodiscard]] Engine::GameObject* GetPageScrollAnchorOrNull(std::int32_t index) const;
    [[nodiscard]] Engine::GameObject* ActivePageObject() const { return GetPageObjectOrNull(activePageIndex); }
    [[nodiscard]] bool Result() const { return result; }
    [[nodiscard]] bool Shown() const { return shown; }
    /// The factor of a page's item type (coins, energy, diamonds); 1.0 for the others.
    [[nodiscard]] double GetPageFactor(Features::ShopPageType pageType) const;
    /// The tab's page type (-1 without a tab).
    void OnTabClick(const Engine::GameObject* tab);

    Framework::KeyedEvent<ShopPopup&, const Catalog::ShopLotPtr&> ProductBuyEvent;
    Framework::KeyedEvent<ShopPopup&> DestroyEvent;

    std::vector<Engine::Ref<Engine::GameObject>> pageObjects;
    std::vector<Engine::Ref<Engine::GameObject>> pageScrollAnchors;
    std::vector<Engine::Ref<Engine::GameObject>> pageTabs;
    Engine::Ref<Core::WindowBaseView> window;
    Engine::Ref<Util::UI::ScrollRectAssistant> scrollRectAssistant;
    std::vector<Engine::Ref<Engine::Rigidbody2D>> pageRigidbodies;

protected:
    void OnExpose() override;
    void OnDispose() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdateState() override;

private:
    void FillPages();
    void FillPage(ShopPageView& page, Features::ShopPageType type);
    void OnFirstShow();
    void UpdatePageLotFactor(std::int32_t index);
    void UpdatePageBonusImpact(std::int32_t index);
    void OnBonusChanged(BrisenKovald::Enums::BonusType type);
    [[nodiscard]] LotList GroupLots(const std::string& groupId, bool inApp) const;
    /// The group that takes the place of the energy (1) or diamonds (2) page while a shop-cost
    /// bonus runs; the configured group otherwise.
    [[nodiscard]] std::string BonusGroup(std::int32_t index) const;
    void OnBuyInAppLot(BaseLotsView& lotsView, BaseLotView& lotView);
    void OnBuyInGameLot(BaseLotsView& lotsView, BaseLotView& lotView);
    void OnBuyComboLot(BaseLotsView& lotsView, BaseLotView& lotView);
    /// The confirmation window of a game-currency purchase; confirmed, the lot is bought at
    /// `factor` and the window closes whatever the result.
    void ConfirmInGamePurchase(const Catalog::ShopLotPtr& lot, const std::string& titleId, double factor);
    void CloseWindow();

    ShopController* shop = nullptr;
    Features::IPlayerData* player = nullptr;
    std::int32_t activePageIndex = INT32_MIN;
    bool result = false;
    bool shown = false;
    bool invalidPages = false;
    bool invalidPageIndex = false;
    std::vector<Engine::Ref<BaseLotsView>> subscribedPages;
    Engine::Ref<Core::WindowBaseView> shownWindow;
    Engine::SubscriptionId shownId = 0;
    Engine::SubscriptionId bonusAddedId = 0;
    Engine::SubscriptionId bonusRemovedId = 0;
    ShopController* bonusShop = nullptr;
};

}  // namespace Varko::Shop
