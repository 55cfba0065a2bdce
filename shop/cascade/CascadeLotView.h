#pragma once
// One lot of the cascade offer window's column: state look, badges, price, contents, buy button.

#include <cstdint>
#include <memory>

#include "assets/views/components/StateComponent.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "shop/catalog/ShopLot.h"
#include "shop/catalog/ShopLotPriceMode.h"
#include "widgets/KeyedEvent.h"

namespace Engine {
class Animator;
class Button;
}
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusPackView;
class ItemOrBonusView;
}
namespace Varko::Shop::View {
class ShopLotPriceView;
}

namespace Varko::CascadeOffers {

class CascadeLot;

enum class CascadeLotViewState : std::int32_t { Undefined = -1, Normal = 0, Inactive = 1, Active = 2, Completed = 3 };

/// The animator's flags "Active", "Inactive" and "Completed" follow the state; the off badge
/// (tag "Off") and, without it, the percent-more badge (tag "More") show while badges are allowed
/// and their number is above 0. The buy button raises `ClickEvent`.
class CascadeLotView final : public Util::Components::StateComponent {
public:
    CascadeLotView() = default;
    /// A copy starts without a lot and without subscribers.
    CascadeLotView(const CascadeLotView& other);
    ENGINE_CLONEABLE(CascadeLotView)
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] const std::shared_ptr<CascadeLot>& GetCascadeLot() const { return cascadeLot; }
    void SetCascadeLot(std::shared_ptr<CascadeLot> value);
    [[nodiscard]] CascadeLotViewState State() const { return state; }
    void SetState(CascadeLotViewState value);
    [[nodiscard]] bool BadgeVisibility() const { return badgeVisibility; }
    void SetBadgeVisibility(bool value);
    [[nodiscard]] Shop::ShopLotPriceMode PriceMode() const { return priceMode; }
    void SetPriceMode(Shop::ShopLotPriceMode value);
    /// The lot's catalogue lot; none without a lot.
    [[nodiscard]] Shop::Catalog::ShopLotPtr ShopLot() const;
    /// What the price view shows (false without one).
    [[nodiscard]] bool InAppPrice() const;
    [[nodiscard]] bool InGamePrice() const;

    /// Bound to the buy button.
    void OnBuyButtonClick();

    Framework::KeyedEvent<CascadeLotView&> ClickEvent;

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Framework::Inventory::ItemOrBonusView> mainItemOrBonusView;
    Engine::Ref<Framework::Inventory::ItemOrBonusPackView> itemOrBonusPackView;
    Engine::Ref<Engine::Button> buyButton;
    Engine::Ref<Shop::View::ShopLotPriceView> priceView;
    /// Composed texts with the placeholder "percent", on the badge objects.
    Engine::Ref<Framework::TextFormatEntity> percentMoreBadge;
    Engine::Ref<Framework::TextFormatEntity> offBadge;

protected:
    void OnExpose() override;
    void OnDispose() override;
    void OnUpdateState() override;

private:
    std::shared_ptr<CascadeLot> cascadeLot;
    CascadeLotViewState state = CascadeLotViewState::Undefined;
    Shop::ShopLotPriceMode priceMode = Shop::ShopLotPriceMode::None;
    bool badgeVisibility = true;
    Engine::Ref<Engine::Button> clickedButton;
    Engine::SubscriptionId clickId = 0;
};

}  // namespace Varko::CascadeOffers
