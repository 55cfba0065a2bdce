/*
 * Reveals a pack of rewards once the parrot's chest opens, then flies it to the HUD and closes the
 * window. Control passes from the shown window to the parrot, from its open event to Fill, and
 * from the collect button to Collect. The button's interactable state doubles as the guard of this
 * sequence: it is switched on after the reveal and taken by the first Collect or Close.
 */
#include "shop/contracts/ContractRewardPopup.h"

#include "assets/views/sorting/DynamicSortingOrder.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "popups/windows/WindowBaseView.h"
#include "shop/contracts/ContractParrotView.h"
#include "widgets/delivery/ItemOrBonusDelivery.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::ContractOffers {

using BrisenKovald::Server::ItemOrBonus;

ContractRewardPopup::ContractRewardPopup(const ContractRewardPopup& other)
    : RewardWindow(other), windowBase(other.windowBase), rewardPackView(other.rewardPackView), parrotView(other.parrotView) {}

void ContractRewardPopup::OnCloned(const Engine::CloneMap& map) {
    RewardWindow::OnCloned(map);
    windowBase = map.Map(windowBase);
    rewardPackView = map.Map(rewardPackView);
    parrotView = map.Map(parrotView);
}

void ContractRewardPopup::SetContract(ContractPtr value) {
    // Setting the same contract again keeps the subscription but still reloads its rewards below,
    // as they may have changed. A null contract clears the pack.
    if (value != contract) {
        if (contract) contract->UpdateEvent.Unsubscribe(this);
        contract = std::move(value);
        if (contract) contract->UpdateEvent.Subscribe(this, [this](ContractContent& content) { OnContractUpdated(content); });
    }
    if (contract) {
        SetReward(contract->Rewards());
    } else {
        reward = nullptr;
    }
    InvalidateState();
}

void ContractRewardPopup::SetReward(const std::vector<ItemOrBonus>& value) {
    auto pack = std::make_shared<std::vector<std::shared_ptr<const ItemOrBonus>>>();
    pack->reserve(value.size());
    // Entries are copied, so the caller's list may go away right after the call.
    for (const ItemOrBonus& entry : value) pack->push_back(std::make_shared<const ItemOrBonus>(entry));
    reward = std::move(pack);
    InvalidateState();
}

void ContractRewardPopup::OnExpose() {
    StateComponent::OnExpose();
    if (View::ContractParrotView* parrot = parrotView.Get()) {
        // Remembered so that OnDispose unsubscribes from this very parrot, even if parrotView has
        // been reassigned.
        openedParrot = parrot;
        openId = parrot->OpenEvent().Subscribe([this] { Fill(); });
    }
    Listen(windowBase.Get(), [this] {
        if (View::ContractParrotView* parrot = parrotView.Get()) parrot->SetVisibility(true);
    });
}

void ContractRewardPopup::OnDispose() {
    // Raised first, while the contract and the reward can still be read by the listeners.
    deactivateEvent.Invoke(*this);
    if (View::ContractParrotView* parrot = openedParrot.Get()) parrot->OpenEvent().Unsubscribe(openId);
    openedParrot = nullptr;
    StopListening();
    deactivateEvent.Clear();
    if (contract) contract->UpdateEvent.Unsubscribe(this);
    contract = nullptr;
    StateComponent::OnDispose();
}

void ContractRewardPopup::OnUpdateState() {
    if (Framework::Inventory::ItemOrBonusPackView* pack = rewardPackView.Get()) {
        pack->SetPack(reward);
        pack->UpdateState();
    }
}

void ContractRewardPopup::Fill() { StartRoutine(FillRoutine()); }

Engine::Routine ContractRewardPopup::FillRoutine() {
    if (delivery.Get() == nullptr) co_return;
    co_await Framework::Inventory::RewardPackFlight::Reveal(rewardPackView);
    // Reached only after the reveal has finished, so the rewards cannot be collected while they
    // are still appearing.
    if (Engine::Button* button = collectButton.Get()) button->SetInteractable(true);
}

bool ContractRewardPopup::TakeCollectButton() {
    Engine::Button* button = collectButton.Get();
    if (button == nullptr) return true;
    if (!button->Interactable()) return false;
    button->SetInteractable(false);
    return true;
}

void ContractRewardPopup::Collect() {
    // Taken before the claim: if claiming raises the contract's update at once, OnContractUpdated
    // calls Close, which finds the button off and returns. The window then stays open for the
    // flight.
    if (!TakeCollectButton()) return;
    if (contract) contract->Claim();
    StartRoutine(CollectRoutine());
}

Engine::Routine ContractRewardPopup::CollectRoutine() {
    if (delivery.Get() == nullptr) co_return;
    if (Engine::Animator* look = animator.Get()) look->SetBool("Collecting", true);
    // The routine is suspended until the flight ends, so the window does not close under rewards
    // that are still moving.
    co_await flight.Fly(rewardPackView, delivery, dynamicSortingOrder);
    // The qualification is needed because this class's own Close hides the base function of that
    // name.
    RewardWindow::Close(windowBase.Get());
}

void ContractRewardPopup::OnContractUpdated(ContractContent& content) {
    if (&content != contract.get()) return;
    InvalidateState();
    if (!content.CanClaim() || !content.IsValid()) Close();
}

void ContractRewardPopup::Close() {
    if (!TakeCollectButton()) return;
    if (contract) contract->Claim();
    RewardWindow::Close(windowBase.Get());
}

}  // namespace Varko::ContractOffers
