#pragma once
// The window that hands out the personal event's level prize (and the time bonus's extra prize)
// and feeds the piggy bank.

#include <memory>
#include <string>

#include "engine/scene/Object.h"
#include "popups/windows/WindowBaseView.h"
#include "server/items/ItemOrBonus.h"

namespace Varko::Framework::Inventory {
class ItemOrBonusDeliveryPopup;
class ItemOrBonusView;
}
namespace Varko::Features {
class IPiggyBankWidget;
}

namespace Varko::Bandit {

/// Holds the HUD bars from creation to destruction. Its prize views start at the event bar's
/// prize views (found by the tag "Varko/UI/EventBar"; without a bar it closes at once) and settle
/// centred, 104 apart with an extra prize; a flyer then drops into the piggy bank. A click closes
/// it once the slot screen set it closable (`SetPrizeRecieved`) and its animation allows clicks, or
/// starts the piggy bank's collection instead; an earlier click closes it as soon as both hold.
/// On hiding it delivers the prizes to the HUD through the delivery pop-up. Without a piggy bank
/// there is no flyer and a click only hides. `Closed` holds from the end of its hide animation.
class BanditBonusBarPrizePopup final : public Core::DialogWindowView {
public:
    using ItemOrBonus = BrisenKovald::Server::ItemOrBonus;

    ENGINE_CLONEABLE(BanditBonusBarPrizePopup)

    BanditBonusBarPrizePopup();
    BanditBonusBarPrizePopup(const BanditBonusBarPrizePopup& other);

    void Init(const ItemOrBonus& basePrize, const ItemOrBonus& extraPrize);
    /// The slot screen allows the window to close.
    void SetPrizeRecieved();
    void HideAndDestroy() override;
    void OnHided() override;

    // Bound in the template: the button and the animations' events.
    void OnClick();
    void CanClick();
    void OnSlotToCarrierTransfer();

    [[nodiscard]] bool Closed() const { return closed; }
    [[nodiscard]] bool CanBeClosed() const { return canBeClosed; }
    [[nodiscard]] const ItemOrBonus& BasePrize() const { return basePrize; }
    [[nodiscard]] const ItemOrBonus& ExtraPrize() const { return extraPrize; }

    Engine::Ref<Framework::Inventory::ItemOrBonusView> bonusView;
    Engine::Ref<Framework::Inventory::ItemOrBonusView> extraBonusView;
    /// The piggy bank's widget (a component implementing `Features::IPiggyBankWidget`), or none.
    Engine::Ref<Engine::Component> piggyBank;
    /// The coin that flies into the piggy bank (a template path).
    std::string piggyBankFlyerTemplate;
    float piggyBankFlyerDuration = 0.3F;
    float piggyBankFlyerDelay = 0.18F;

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    [[nodiscard]] Features::IPiggyBankWidget* PiggyBankOrNull() const;
    void FlyToPiggyBank();
    void Deliver(Framework::Inventory::ItemOrBonusView* view);

    bool canClick = false;
    bool clicked = false;
    bool canBeClosed = false;
    bool closed = false;
    bool blocking = false;
    Engine::Ref<Framework::Inventory::ItemOrBonusDeliveryPopup> deliveryPopup;
    ItemOrBonus basePrize = ItemOrBonus::EMPTY;
    ItemOrBonus extraPrize = ItemOrBonus::EMPTY;
};

}  // namespace Varko::Bandit
