#pragma once
// A contextual offer's window: the lot's contents in two lines, the countdown, price and buy.

#include <functional>
#include <memory>

#include "core/features/IShopWindows.h"
#include "engine/scene/Object.h"
#include "popups/windows/WindowBaseView.h"
#include "shop/catalog/ShopLot.h"
#include "shop/offers/ContextualOfferDynamicScale.h"

namespace Engine {
class GameObject;
class HorizontalOrVerticalLayoutGroup;
}
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Shop::View {
class ShopLotPriceView;
}

namespace Varko::ContextualOffers {

class ContextOfferAspect;
class ContextualOffersController;

/// Blocks the HUD bars while enabled and goes at once when its offer leaves (or is no longer
/// active when it is enabled). A purchase closes it and starts the lot's cascade offers; a close
/// without buying opens the shop on the kind's page when `shouldShowShop` is set, and runs the
/// else-action once that shop (or the window itself) has gone.
class ContextualOfferPopup final : public Core::WindowBaseView {
public:
    using ShopPageType = Features::ShopPageType;
    static constexpr ShopPageType ShopPageFallback = ShopPageType::None;

    ContextualOfferPopup() = default;
    ContextualOfferPopup(const ContextualOfferPopup& other);
    ENGINE_CLONEABLE(ContextualOfferPopup)
    void OnCloned(const Engine::CloneMap& map) override;

    /// The bundle template of a style's window, relative to "Assets/Varko/".
    [[nodiscard]] static std::string TemplatePath(const std::string& style);
    /// Logs "[PopUpFactory] [ShowContextualOfferPopup]", makes the style's window and sets it
    /// up, then sends "offer_showed:ContextualOffer_" + the kind; null (logged) without a window.
    static ContextualOfferPopup* Show(ContextualOffersController& offers, const ContextOfferAspect& offer,
                                      std::function<void()> elseAction = {});
    /// The shop page of an offer kind (`ShopPageFallback` for login and cards).
    [[nodiscard]] static ShopPageType ShopPageForOfferType(BrisenKovald::Enums::SpecialTag type);

    void Init(const ContextOfferAspect& offer, std::function<void()> elseAction);
    void BuyClick();
    void CloseClick();
    [[nodiscard]] const ContextOfferAspect* Aspect() const { return aspect; }
    [[nodiscard]] ShopPageType ShouldShowShopPage() const { return shouldShowShopPage; }
    [[nodiscard]] const Shop::Catalog::ShopLotPtr& Lot() const { return shopLot; }

    Engine::Ref<Framework::TextFormatEntity> timer;
    Engine::Ref<Shop::View::ShopLotPriceView> priceView;
    std::shared_ptr<const ContextualOfferDynamicScale> dynamicScale;
    /// The item views of the top (main part) and bottom (side part) lines, each inside a layout.
    Engine::Ref<Engine::GameObject> RTemplate;
    Engine::Ref<Engine::GameObject> BTemplate;
    bool shouldShowShop = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FillLines();
    [[nodiscard]] static ContextualOffersController* Offers();

    const ContextOfferAspect* aspect = nullptr;
    Shop::Catalog::ShopLotPtr shopLot;
    std::function<void()> elseAction;
    ShopPageType shouldShowShopPage = ShopPageFallback;
    Engine::Ref<Engine::HorizontalOrVerticalLayoutGroup> topLineLayout;
    Engine::Ref<Engine::HorizontalOrVerticalLayoutGroup> bottomLineLayout;
    Engine::SubscriptionId deletedId = 0;
    ContextualOffersController* followed = nullptr;
    bool blocksBars = false;
};

}  // namespace Varko::ContextualOffers
