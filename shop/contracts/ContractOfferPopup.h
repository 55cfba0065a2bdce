#pragma once
// The window that sells one contract's lots.

#include <memory>
#include <vector>

#include "assets/views/components/StateComponent.h"
#include "engine/scene/Object.h"
#include "server/items/ItemOrBonus.h"
#include "shop/contracts/ContractContent.h"

namespace Varko::Core {
class WindowBaseView;
}

namespace Varko::ContractOffers {

namespace View {
class ContractOfferCatalogView;
class ContractOfferLotView;
}  // namespace View

/// Lists the contract's lots and buys the one the player picks: in-app it waits for the result
/// (closing with `OK` and opening the reward window with the lot's immediate reward when bought),
/// in-game it closes at once and opens the reward window when the purchase succeeds. Each
/// purchase holds one HUD bar block until its result. It closes by itself when its contract can
/// no longer be bought or goes away. While enabled the HUD bars are blocked.
class ContractOfferPopup final : public Util::Components::StateComponent {
public:
    ContractOfferPopup() = default;
    ContractOfferPopup(const ContractOfferPopup& other);
    ENGINE_CLONEABLE(ContractOfferPopup)
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] const ContractPtr& Contract() const { return contract; }
    void SetContract(ContractPtr value);
    [[nodiscard]] Core::WindowBaseView* WindowBase() const { return windowBase.Get(); }

    Engine::Ref<Core::WindowBaseView> windowBase;
    Engine::Ref<View::ContractOfferCatalogView> contractLots;

protected:
    void OnExpose() override;
    void OnDispose() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdateState() override;

private:
    void OnContractUpdated(ContractContent& content);
    void OnLotBought(View::ContractOfferLotView& lotView, bool inApp);

    ContractPtr contract;
    Engine::Ref<View::ContractOfferCatalogView> subscribedLots;
    bool barsBlocked = false;
};

}  // namespace Varko::ContractOffers
