#pragma once
// The piggy bank's widget in the slot machine's prize window and the profile form.

#include <functional>
#include <vector>

#include "assets/utils/SerializableEvent.h"
#include "core/features/IPiggyBankWidget.h"
#include "engine/scene/Object.h"
#include "shop/piggybank/view/PiggyBankView.h"

namespace Engine {
class Animator;
class GameObject;
}
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusCounterPackView;
class ItemOrBonusDeliveryPopup;
}
namespace Varko::Shop::View {
class ShopLotPriceView;
}

namespace Varko::PiggyBank {

/// Shows the banked rewards, the countdown and the bank's lot, or its collect button once the
/// bank can be collected (only the empty description for an empty bank with `showEmptyDesc`).
/// The rewards stay as last refreshed until the "Add" animation calls `AnimateCounters`. Once the
/// bank is collected while the widget lives it no longer redraws and only flies its rewards to
/// the HUD when asked (`OnSlotToCarrierTransfer`), each once. All references are optional.
class PiggyBankWidget final : public PiggyBankView, public Features::IPiggyBankWidget {
public:
    /// Registers the animation events its animations call by name.
    PiggyBankWidget();
    PiggyBankWidget(const PiggyBankWidget& other);
    ENGINE_CLONEABLE(PiggyBankWidget)
    void OnCloned(const Engine::CloneMap& map) override;

    /// Bound to the buy button: buys the bank's lot in the store.
    void OnBuyClick();
    /// Bound to the collect button: sends Collect (the server decides).
    void OnCollectClick();
    bool TryCollect() override;
    /// Fires the animator trigger "Add".
    void Replenish() override;
    /// Called by the "Add" animation: the new bank shows, with its differences.
    void AnimateCounters();
    /// Called by an animation: every reward view plays "FullEffect".
    void FullCounters();
    void OnSlotToCarrierTransfer() override;
    [[nodiscard]] Engine::GameObject* Target() override { return target.Get(); }
    [[nodiscard]] bool Collected() const { return collect; }

    /// Where rewards flying into the bank land; read by the features that fly them.
    Engine::Ref<Engine::GameObject> target;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Framework::TextFormatEntity> timer;
    Engine::Ref<Framework::Inventory::ItemOrBonusCounterPackView> bank;
    Engine::Ref<Shop::View::ShopLotPriceView> price;
    Engine::Ref<Engine::GameObject> empty;
    Engine::Ref<Engine::GameObject> buyButton;
    Engine::Ref<Engine::GameObject> collectButton;
    /// Raised after a collect, once the reward views started hiding; bound in the template of the
    /// window that shows the widget (a copy acts on the copy's window).
    Util::SerializableEvent<> collected{"collected"};
    bool showEmptyDesc = false;

protected:
    void UpdateView() override;
    void OnCollected(const std::vector<BrisenKovald::Server::ItemOrBonus>& items) override;

private:
    Engine::Ref<Framework::Inventory::ItemOrBonusDeliveryPopup> deliveryPopup;
    bool collect = false;
};

}  // namespace Varko::PiggyBank
