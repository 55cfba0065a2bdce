#pragma once
// One animated badge for every contract that can be bought.

#include <deque>
#include <map>
#include <vector>

#include "assets/views/components/StateComponent.h"
#include "engine/scene/Object.h"
#include "shop/contracts/ContractContent.h"

namespace Varko::ContractOffers {
class ContractOfferController;
}

namespace Varko::ContractOffers::View {

class ContractOfferBadgeView;

/// Follows the contract offers while exposed and re-reads every contract when enabled. A badge
/// appears (with its effect) when its contract is added or becomes buyable, hides when it stops
/// being buyable or goes away, and returns to the pool when its hide animation ends; it then
/// leaves the panel, so a contract that becomes buyable again gets a fresh badge and no two
/// contracts share one.
class ContractOfferBadgePanel final : public Util::Components::StateComponent {
public:
    ContractOfferBadgePanel() = default;
    ContractOfferBadgePanel(const ContractOfferBadgePanel& other);
    ENGINE_CLONEABLE(ContractOfferBadgePanel)
    void OnCloned(const Engine::CloneMap& map) override;

    /// The game context's contract offers, or none.
    [[nodiscard]] ContractOfferController* ContractController() const;
    [[nodiscard]] std::vector<ContractPtr> Contracts() const;
    /// The badge of a contract, or none.
    [[nodiscard]] ContractOfferBadgeView* BadgeOrNull(const ContractPtr& contract) const;
    [[nodiscard]] std::size_t PooledCount() const { return pool.size(); }

    void UpdateBadges();

    Engine::Ref<Engine::GameObject> container;
    Engine::Ref<ContractOfferBadgeView> sample;

protected:
    void OnExpose() override;
    void OnDispose() override;
    void OnEnable() override;

private:
    ContractOfferBadgeView* LiveBadgeOrForget(const ContractPtr& contract);
    ContractOfferBadgeView* TryCreateBadgeView(const ContractPtr& contract);
    ContractOfferBadgeView& TakeBadgeView();
    void OnAspectAdded(const ContractPtr& contract);
    void OnAspectChanged(const ContractPtr& contract);
    void OnAspectRemoved(const ContractPtr& contract);
    void WhenBadgeViewDisappeared(ContractOfferBadgeView& badge);

    std::map<ContractContent*, Engine::Ref<ContractOfferBadgeView>> badgeViews;
    std::deque<Engine::Ref<Engine::GameObject>> pool;
    ContractOfferController* subscribed = nullptr;
};

}  // namespace Varko::ContractOffers::View
