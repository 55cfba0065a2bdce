/*
 * Keeps one content per contract item and decides when its windows open. The actor callbacks
 * create, refresh and remove the contents and raise the matching event; an update may also queue a
 * window. A queued window waits for the shared display conditions, and its action checks the
 * contract again before it calls the matching Show method, which can also be called directly. The
 * two waiting sets record which contracts already have a window in the queue.
 */
#include "shop/contracts/ContractOfferController.h"

#include <stdexcept>

#include "assets/bundles/IAssetProvider.h"
#include "core/actions/ActionPriority.h"
#include "core/actions/ActionQueue.h"
#include "core/client/ServerClient.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/windows/WindowBaseView.h"
#include "server/items/Item.h"
#include "shop/contracts/ContractContent.h"
#include "shop/contracts/ContractOfferConfig.h"
#include "shop/contracts/ContractOfferPopup.h"
#include "shop/contracts/ContractRewardPopup.h"

namespace Varko::ContractOffers {

namespace {

using Core::CounterID;
using Core::PopUpFactory;

const char* Flag(bool value) { return value ? "True" : "False"; }

/// The configured window's component; throws when the configuration names no such template.
template <typename Window>
Window& InstantiateWindow(Engine::GameObject* original, const char* nullText, const char* missingText) {
    if (original == nullptr) throw std::logic_error(nullText);
    Engine::GameObject& object = PopUpFactory::Instantiate(*original);
    auto* window = object.GetComponentInChildren<Window>(true);
    if (window == nullptr) {
        // The copy already exists at this point, so it is removed before throwing; otherwise an
        // object without a usable window would stay behind.
        Engine::Object::Destroy(&object);
        throw std::logic_error(missingText);
    }
    return *window;
}

}  // namespace

ContractOfferController::ContractOfferController(Client::ServerClient& client,
                                                 Framework::Bundles::IAssetProvider& bundleManager,
                                                 Shop::ShopController& shop, Core::ActionQueue& actionQueue)
    : bundleManager(bundleManager),
      shop(shop),
      actionQueue(actionQueue),
      displayOfferConditions{PopUpFactory::Below1(CounterID::NumActiveMinigames),
                             PopUpFactory::Below1(CounterID::NumPendingMinigames),
                             PopUpFactory::Below1(CounterID::LocationBuild),
                             PopUpFactory::Below1(CounterID::NumNavigationTasks),
                             PopUpFactory::Below1(CounterID::NumImportantAnimations),
                             PopUpFactory::Below1(CounterID::NumActivePopUps),
                             PopUpFactory::Below1(CounterID::NumAdWindow),
                             PopUpFactory::Below1(CounterID::NumWaitingAdRewards)} {
    // Registered in the body, when all members have been built and the callbacks can use them.
    client.RegisterActor<ContractOfferAspect>(this);
}

ContractOfferController::~ContractOfferController() {
    // Windows may keep a content beyond the shop: it lets go of the shop and the item now,
    // quietly (nothing on screen is told while the client goes away).
    for (auto& [id, contract] : contracts) {
        contract->UpdateEvent.Clear();
        contract->Dispose();
    }
}

std::vector<ContractPtr> ContractOfferController::Contracts() const {
    // Answers a copy in arrival order, so a caller can walk it while contracts are added or
    // removed.
    std::vector<ContractPtr> all;
    all.reserve(contracts.size());
    for (const auto& [id, contract] : contracts) all.push_back(contract);
    return all;
}

const ContractPtr& ContractOfferController::GetContract(std::int32_t itemId) const {
    // A linear search, because the vector keeps the arrival order. The reference returned points
    // into that vector, so it must not be used after a contract is added or removed.
    for (const auto& [id, contract] : contracts) {
        if (id == itemId) return contract;
    }
    return ContractContent::Empty();
}

ContractPtr ContractOfferController::GetActiveContractOffer() const {
    for (const auto& [id, contract] : contracts) {
        if (contract->CanBuy() && contract->IsValid()) return contract;
    }
    return nullptr;
}

ContractPtr ContractOfferController::GetActiveContractReward() const {
    for (const auto& [id, contract] : contracts) {
        if (contract->CanClaim() && contract->IsValid()) return contract;
    }
    return nullptr;
}

void ContractOfferController::OnCreate(ContractOfferAspect* aspect) {
    if (aspect == nullptr) return;
    const std::int32_t id = aspect->Item().Id();
    Engine::Log::InfoF("[ContractOfferController] [OnCreate] ID={0}", id);
    auto contract = std::make_shared<ContractContent>(&shop, aspect);
    contracts.emplace_back(id, contract);
    // Raised after the content is stored, so subscribers already find it through Contracts. No
    // window is queued on creation; that happens in OnUpdate.
    contractAddingEvent.Invoke(*this, contract);
}

void ContractOfferController::OnUpdate(ContractOfferAspect* aspect) {
    if (aspect == nullptr) return;
    const std::int32_t id = aspect->Item().Id();
    Engine::Log::InfoF("[ContractOfferController] [OnUpdate] ID={0}, CanBuy = {1}, CanClaim = {2}", id,
                       Flag(aspect->CanBuy()), Flag(aspect->CanClaim()));
    const ContractPtr& stored = GetContract(id);
    if (stored == ContractContent::Empty()) return;
    // A copy of the pointer, because the reference points into the vector, and a subscriber or
    // callee that changes the vector would leave it dangling.
    const ContractPtr contract = stored;
    // The content is refreshed first: the event's subscribers read it, and so do the queued
    // actions when they run.
    contract->OnUpdateAspect(aspect);
    // When a contract can be both claimed and bought, the reward window is enqueued before the
    // offer window.
    if (aspect->CanClaim()) TryShowContractRewardPopup(contract);
    if (aspect->CanBuy()) TryShowContractOfferPopup(contract);
    contractChangingEvent.Invoke(*this, contract);
}

void ContractOfferController::OnRemove(ContractOfferAspect* aspect) {
    if (aspect == nullptr) return;
    const std::int32_t id = aspect->Item().Id();
    Engine::Log::InfoF("[ContractOfferController] [OnRemove] ID={0}", id);
    for (auto it = contracts.begin(); it != contracts.end(); ++it) {
        if (it->first != id) continue;
        // Holds the content through the erase, the event and the disposal.
        const ContractPtr contract = it->second;
        contracts.erase(it);
        // Subscribers no longer find the contract in the controller, but they can still read its
        // content, because Dispose follows only after the event. The iterator is invalid after the
        // erase, so the loop ends with the return.
        contractRemovingEvent.Invoke(*this, contract);
        contract->Dispose();
        return;
    }
}

void ContractOfferController::TryShowContractOfferPopup(const ContractPtr& contract) {
    if (!contract) {
        Engine::Log::Warning("[ContractOfferController] [TryShowContractOfferPopup] contract is null");
        return;
    }
    // Insertion fails while a window for this contract is still waiting, so three updates before
    // its turn lead to one queued window.
    if (!waitingToShowOffers.insert(contract.get()).second) return;
    // The action holds a shared pointer, so the content lives until the action has run or been
    // dropped, even if the item is removed meanwhile.
    actionQueue.Enqueue(Core::ActionPriority::DEFAULT, displayOfferConditions, [this, contract] {
        // Erased before the check, so a later update can queue the window again whether or not it
        // opens now.
        waitingToShowOffers.erase(contract.get());
        if (contract->CanBuy() && contract->IsValid()) ShowContractOfferPopup(contract);
    });
}

void ContractOfferController::TryShowContractRewardPopup(const ContractPtr& contract) {
    if (!contract) {
        Engine::Log::Warning("[ContractOfferController] [TryShowContractRewardPopup] contract is null");
        return;
    }
    if (!waitingToShowRewards.insert(contract.get()).second) return;
    actionQueue.Enqueue(Core::ActionPriority::DEFAULT, displayOfferConditions, [this, contract] {
        waitingToShowRewards.erase(contract.get());
        // The null list makes the window show the contract's own rewards. The contract may have
        // been claimed while waiting, hence the second check.
        if (contract->CanClaim() && contract->IsValid()) ShowContractRewardPopup(contract, nullptr);
    });
}

Core::WindowBaseView* ContractOfferController::ShowContractOfferPopup(const ContractPtr& contract) {
    if (!contract) {
        Engine::Log::Warning("[ContractOfferController] [ShowContractOfferPopup] contract is null");
        return nullptr;
    }
    const auto config = bundleManager.GetAsset<Settings::ContractOfferConfig>(Settings::ContractOfferConfig::PATH);
    auto& window = InstantiateWindow<ContractOfferPopup>(
        config->ContractOfferPopup(), "Contract Offer Popup object is null. Object was not set in config",
        "Contract Offer Popup template has no ContractOfferPopup component");
    window.SetContract(contract);
    // Reported only once the window exists and has its contract; if the template cannot be used,
    // the exception leaves before this line.
    PopUpFactory::SendOfferShowed("ContractOfferBuy");
    return window.WindowBase();
}

ContractRewardPopup* ContractOfferController::ShowContractRewardPopup(
    const ContractPtr& contract, const std::vector<BrisenKovald::Server::ItemOrBonus>* reward) {
    const auto config = bundleManager.GetAsset<Settings::ContractOfferConfig>(Settings::ContractOfferConfig::PATH);
    auto& window = InstantiateWindow<ContractRewardPopup>(
        config->ContractRewardPopup(), "Contract Reward Popup object is null. Object was not set in config",
        "Contract Reward Popup template has no ContractRewardPopup component");
    // With a list the contract is not used at all; without one the window depends on it.
    if (reward == nullptr) {
        window.SetContract(contract);
    } else {
        window.SetReward(*reward);
    }
    PopUpFactory::SendOfferShowed("ContractOfferGet");
    return &window;
}

void ContractOfferController::Reset() {
    // A dropped action never runs its erase, so an entry left here would keep that contract from
    // being queued again.
    waitingToShowOffers.clear();
    waitingToShowRewards.clear();
}

}  // namespace Varko::ContractOffers
