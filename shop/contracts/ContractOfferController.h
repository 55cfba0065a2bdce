#pragma once
// Mirrors the contract items and queues their offer and reward windows.

#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "core/client/ActorBase.h"
#include "core/counters/CounterQuery.h"
#include "server/items/ItemOrBonus.h"
#include "shop/contracts/ContractContent.h"
#include "shop/contracts/ContractOfferAspect.h"
#include "widgets/KeyedEvent.h"

namespace Varko::Client {
class ServerClient;
}
namespace Varko::Core {
class ActionQueue;
class WindowBaseView;
}
namespace Varko::Framework::Bundles {
class IAssetProvider;
}
namespace Varko::Shop {
class ShopController;
}

namespace Varko::ContractOffers {

class ContractRewardPopup;

/// One `ContractContent` per contract item, from its creation to its removal, in arrival order.
/// After every item update the controller queues the reward window while the contract has
/// something to claim and the offer window while it can be bought: at most one queued window of
/// each kind per contract, which opens only if the contract still says so when its turn comes
/// (no minigame, build screen, navigation, important animation, pop-up or advert on screen).
///
/// Made once by the game context (row 53); `Reset` on restart. Every dependency outlives it.
/// Main thread only.
class ContractOfferController final : public Client::ActorBase<ContractOfferAspect> {
public:
    using ContractEvent = Framework::KeyedEvent<ContractOfferController&, const ContractPtr&>;

    /// Registers the actor of `ContractOfferAspect`.
    ContractOfferController(Client::ServerClient& client, Framework::Bundles::IAssetProvider& bundleManager,
                            Shop::ShopController& shop, Core::ActionQueue& actionQueue);
    ~ContractOfferController() override;
    ContractOfferController(const ContractOfferController&) = delete;
    ContractOfferController& operator=(const ContractOfferController&) = delete;

    [[nodiscard]] std::vector<ContractPtr> Contracts() const;
    /// The content, or `ContractContent::Empty()`.
    [[nodiscard]] const ContractPtr& GetContract(std::int32_t itemId) const;
    /// The first contract that can be bought (or claimed) and is valid; none when there is none.
    [[nodiscard]] ContractPtr GetActiveContractOffer() const;
    [[nodiscard]] ContractPtr GetActiveContractReward() const;

    /// Opens the offer window from the configured template and answers its frame; none for no
    /// contract. Throws std::logic_error when the configuration names no usable template.
    Core::WindowBaseView* ShowContractOfferPopup(const ContractPtr& contract);
    /// Opens the reward window: for the contract's waiting rewards when no list is given, else
    /// for the list alone (the window then claims nothing).
    ContractRewardPopup* ShowContractRewardPopup(const ContractPtr& contract,
                                                 const std::vector<BrisenKovald::Server::ItemOrBonus>* reward);

    void TryShowContractOfferPopup(const ContractPtr& contract);
    void TryShowContractRewardPopup(const ContractPtr& contract);

    /// Restart: forgets the queued windows (the action queue drops them); the contents go with
    /// the items' removals.
    void Reset();

    [[nodiscard]] ContractEvent& ContractAddingEvent() { return contractAddingEvent; }
    [[nodiscard]] ContractEvent& ContractChangingEvent() { return contractChangingEvent; }
    [[nodiscard]] ContractEvent& ContractRemovingEvent() { return contractRemovingEvent; }
    [[nodiscard]] const Core::CounterQuery& DisplayOfferConditions() const { return displayOfferConditions; }

    using ActorBase<ContractOfferAspect>::OnCreate;
    using ActorBase<ContractOfferAspect>::OnUpdate;
    using ActorBase<ContractOfferAspect>::OnRemove;
    void OnCreate(ContractOfferAspect* aspect) override;
    void OnUpdate(ContractOfferAspect* aspect) override;
    void OnRemove(ContractOfferAspect* aspect) override;

private:
    Framework::Bundles::IAssetProvider& bundleManager;
    Shop::ShopController& shop;
    Core::ActionQueue& actionQueue;
    std::vector<std::pair<std::int32_t, ContractPtr>> contracts;
    std::set<const ContractContent*> waitingToShowOffers;
    std::set<const ContractContent*> waitingToShowRewards;
    ContractEvent contractAddingEvent;
    ContractEvent contractChangingEvent;
    ContractEvent contractRemovingEvent;
    Core::CounterQuery displayOfferConditions;
};

}  // namespace Varko::ContractOffers
