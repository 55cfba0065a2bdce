#pragma once
// The window that offers a cascade chain step by step.

#include <climits>
#include <memory>

#include "assets/views/components/StateComponent.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "shop/catalog/ShopLotPriceMode.h"
#include "widgets/KeyedEvent.h"

namespace Varko::Core {
class WindowBaseView;
}

namespace Varko::CascadeOffers {

class CascadeGroup;
class CascadeGroupView;
class CascadeLotView;
class CascadeParrotView;
class CascadePrizeView;

/// Shows the chain with the head drawn as completed and the active step's prize; the player buys
/// the active step through the shop, which moves the chain on. When the last step is bought the
/// window closes itself 0.4 s later with `Result` true; closing it earlier (after a yes/no
/// question) leaves `Result` false. `DeactivateEvent` is raised once when the window goes away.
/// While enabled the HUD bars are blocked.
///
/// Only the active step's buy button buys: a click from the head or from a step that is not
/// active is ignored, so the goods recorded and the step moved on are those of the lot bought.
class CascadeOfferPopup final : public Util::Components::StateComponent {
public:
    static constexpr float CLOSE_DELAY_SECONDS = 0.4F;
    static constexpr const char* CLOSE_REQUEST_TEXT_ID = "ui.cascade_offer.close_request";

    CascadeOfferPopup() = default;
    CascadeOfferPopup(const CascadeOfferPopup& other);
    ENGINE_CLONEABLE(CascadeOfferPopup)
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] bool Result() const { return result; }
    [[nodiscard]] const std::shared_ptr<CascadeGroup>& GetCascadeGroup() const { return cascadeGroup; }
    void SetCascadeGroup(std::shared_ptr<CascadeGroup> value);
    [[nodiscard]] int ActiveLotIndex() const { return activeLotIndex; }
    void SetActiveLotIndex(int value);
    [[nodiscard]] Shop::ShopLotPriceMode PriceMode() const { return priceMode; }
    void SetPriceMode(Shop::ShopLotPriceMode value) { priceMode = value; }
    [[nodiscard]] Framework::KeyedEvent<CascadeOfferPopup&>& DeactivateEvent() { return deactivateEvent; }

    /// Bound to the close button.
    void OnCloseButton();
    /// Bound in the template; raises `DeactivateEvent` and forgets its subscribers.
    void OnDeactivate();

    Engine::Ref<Core::WindowBaseView> windowBaseView;
    Engine::Ref<CascadePrizeView> prizeView;
    Engine::Ref<CascadeGroupView> groupLotView;
    Engine::Ref<CascadeParrotView> parrotView;

protected:
    void OnExpose() override;
    void OnDispose() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdateState() override;

private:
    void OnWindowShowed();
    void UpdatePrize();
    void OnGroupLotClick(CascadeLotView& lotView);
    void OnPurchaseDone(bool success);
    Engine::Routine CloseLater();

    std::shared_ptr<CascadeGroup> cascadeGroup;
    int activeLotIndex = INT_MIN;
    Shop::ShopLotPriceMode priceMode = Shop::ShopLotPriceMode::None;
    bool result = false;
    bool shown = false;
    bool barsBlocked = false;
    Framework::KeyedEvent<CascadeOfferPopup&> deactivateEvent;
    Engine::Ref<Core::WindowBaseView> shownWindow;
    Engine::SubscriptionId shownId = 0;
    Engine::Ref<CascadeGroupView> clickedGroup;
};

}  // namespace Varko::CascadeOffers
