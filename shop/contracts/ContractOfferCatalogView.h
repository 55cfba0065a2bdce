#pragma once
// The lots of one contract, laid out in the contract offer window.

#include <cstdint>
#include <deque>
#include <vector>

#include "assets/views/components/StateComponent.h"
#include "engine/scene/Object.h"
#include "shop/contracts/ContractContent.h"
#include "widgets/KeyedEvent.h"

namespace Varko::Util {
class DynamicSortingOrder;
}

namespace Varko::ContractOffers::View {

class ContractOfferLotView;

/// Rebuilds every lot view (from a pool of the sample's copies) at each state update; the
/// duration bars are scaled so the longest contract fills about 55 % of its bar. The lot views'
/// buy presses are raised with the lot view.
class ContractOfferCatalogView final : public Util::Components::StateComponent {
public:
    using LotEvent = Framework::KeyedEvent<ContractOfferCatalogView&, ContractOfferLotView&>;

    ContractOfferCatalogView() = default;
    ContractOfferCatalogView(const ContractOfferCatalogView& other);
    ENGINE_CLONEABLE(ContractOfferCatalogView)
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] const ContractLots& GetContractLots() const { return contractLots; }
    /// Another list object marks the view for a rebuild.
    void SetContractLots(ContractLots value);
    [[nodiscard]] std::vector<ContractOfferLotView*> LotViews() const;

    /// The largest `Days` divided by 0.55, cut to a whole number; 0 without lots.
    [[nodiscard]] static std::int32_t MaxDurationOf(const std::vector<ContractLot>& lots);

    LotEvent BuyInAppLotEvent;
    LotEvent BuyInGameLotEvent;

    Engine::Ref<ContractOfferLotView> sampleLot;
    Engine::Ref<Engine::GameObject> lotContainer;
    Engine::Ref<Util::DynamicSortingOrder> dynamicSortingOrder;

protected:
    void OnEnable() override;
    void OnDispose() override;
    void OnUpdateState() override;

private:
    void UpdateItems();
    ContractOfferLotView* TakeLotView();
    void FreeLotViews();

    ContractLots contractLots;
    std::vector<Engine::Ref<ContractOfferLotView>> lotViews;
    std::deque<Engine::Ref<Engine::GameObject>> lotViewPool;
};

}  // namespace Varko::ContractOffers::View
