#pragma once
// The window shown when the player runs short of coins, energy or diamonds: every way to get more
// of that resource.

#include <string>

#include "assets/views/components/StateComponent.h"
#include "core/features/IShopWindows.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "server/protocol/Enums.h"
#include "shop/catalog/ShopLot.h"

namespace Engine {
class Button;
class GameObject;
}
namespace Varko::Core {
class PopUpFactory;
class WindowBaseView;
}
namespace Varko::Framework::Inventory {
class ItemUnitView;
}
namespace Varko::Shop::View {
class ShopLotPriceView;
}

namespace Varko::Offers {

class ResourceOfferIconView;

/// For `ItemType` (coins, energy or diamonds): a rewarded video (coins and energy, while the
/// hint "noAds" is off and the advert offer is active), the account-link reward of that resource
/// (while not logged in with Facebook), the first lot of the resource's shop group with its price
/// (and, except for coins, a badge), the shop on the resource's page, and the shuffle duel while it
/// is offered (`Features::IShuffleController`). Every button marks the window's close status OK and closes it; the advert's
/// window stays until the video's end, which collects a watched advert's reward and raises
/// `NumWaitingAdRewards`. It follows the advert offers, the hints and the catalogue. Every
/// reference is optional; the buttons need `windowView`.
class ResourceOfferPopup final : public Util::Components::StateComponent {
public:
    using ShopPageType = Features::ShopPageType;

    ResourceOfferPopup() = default;
    ResourceOfferPopup(const ResourceOfferPopup& other);
    ENGINE_CLONEABLE(ResourceOfferPopup)
    void OnCloned(const Engine::CloneMap& map) override;

    /// The game configuration's field of the template (the same window for all three resources).
    static constexpr const char* CONFIG_FIELD = "NoEnergyPopup";
    /// Logs "[PopUpFactory] [ShowNoEnergyPopup]", opens the configured template for the resource
    /// and sends "offer_showed:LayerSelect_" + the item type's name; the window whose close
    /// status tells whether the player took an offer.
    static Core::WindowBaseView* Show(Core::PopUpFactory& factory, BrisenKovald::Enums::ItemType itemType);

    [[nodiscard]] BrisenKovald::Enums::ItemType ItemType() const { return itemType; }
    /// Another type marks the window for redraw.
    void SetItemType(BrisenKovald::Enums::ItemType value);

    /// The resource's shop group ("" for another type or without the shop) and its first lot.
    [[nodiscard]] std::string GetGroupId() const;
    [[nodiscard]] Shop::Catalog::ShopLotPtr GetShopLotOrNull() const;
    /// Coins, Energy or Diamonds by the resource; LastOpen otherwise.
    [[nodiscard]] ShopPageType GetShopPageType() const;

    void OnAdButton();
    void OnLoginButton();
    void OnShopButton();
    void OnShuffleButton();

    Engine::Ref<Core::WindowBaseView> windowView;
    Engine::Ref<Engine::Button> adButton;
    Engine::Ref<Engine::Button> loginButton;
    Engine::Ref<Engine::Button> shopButton;
    Engine::Ref<Engine::Button> shuffleButton;
    Engine::Ref<Framework::Inventory::ItemUnitView> adItemView;
    Engine::Ref<Framework::Inventory::ItemUnitView> loginItemView;
    Engine::Ref<Shop::View::ShopLotPriceView> shopLotPriceView;
    Engine::Ref<Engine::GameObject> shopBadgeObject;
    Engine::Ref<ResourceOfferIconView> iconView;

protected:
    void OnExpose() override;
    void OnDispose() override;
    void OnUpdateState() override;

private:
    struct Binding {
        Engine::Ref<Engine::Button> button;
        Engine::SubscriptionId id = 0;
    };
    void Bind(Binding& binding, Engine::Button* button, void (ResourceOfferPopup::*handler)());
    static void Unbind(Binding& binding);
    /// Marks the close status OK and hides and destroys the window; false without a window.
    bool TakeAndClose();

    BrisenKovald::Enums::ItemType itemType = BrisenKovald::Enums::ItemType::none;
    Binding boundAd;
    Binding boundLogin;
    Binding boundShop;
    Binding boundShuffle;
    /// The advert offers' updates, the hint changes and the duel's availability, while exposed.
    Engine::Subscriptions subscriptions;
};

}  // namespace Varko::Offers
