/*
 * Carries the panel's wishes for one badge to its animator. The setters only store a value and,
 * for the contract and the visibility, mark the state as stale; OnUpdateState later writes the
 * animator's flags. The way back is the animation event, which OnDisappearance passes on to the
 * panel.
 */
#include "shop/contracts/ContractOfferBadgeView.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "shop/IShopViewContext.h"
#include "shop/contracts/ContractOfferController.h"

namespace Varko::ContractOffers::View {

ContractOfferBadgeView::ContractOfferBadgeView() {
    // A static local is initialised once, so the event is registered with the first badge and not
    // again for later copies.
    static const bool registered = [] {
        Engine::AnimationEvents::Register<ContractOfferBadgeView>("OnDisappearance", &ContractOfferBadgeView::OnDisappearance);
        return true;
    }();
    (void)registered;
}

// The contract, the visibility and the effect are not copied: a new badge starts hidden and
// without a contract.
ContractOfferBadgeView::ContractOfferBadgeView(const ContractOfferBadgeView& other)
    : StateComponent(other), animator(other.animator) {}

void ContractOfferBadgeView::OnCloned(const Engine::CloneMap& map) { animator = map.Map(animator); }

void ContractOfferBadgeView::SetContract(ContractPtr value) {
    if (value == contract) return;
    contract = std::move(value);
    InvalidateState();
}

void ContractOfferBadgeView::SetVisibility(bool value) {
    if (value == visibility) return;
    visibility = value;
    InvalidateState();
}

bool ContractOfferBadgeView::VisibilityParameter() const { return animator.Get() != nullptr && animator->GetBool("Visibility"); }
bool ContractOfferBadgeView::EffectParameter() const { return animator.Get() != nullptr && animator->GetBool("Effect"); }

void ContractOfferBadgeView::OnEnable() {
    // Marked only: the first update runs in the frame, after the panel has set the badge up.
    Engine::Component::OnEnable();
    InvalidateState();
}

void ContractOfferBadgeView::OnUpdateState() {
    Engine::Animator* look = animator.Get();
    // Compares with the animator's own flag. When they agree, nothing is written and a requested
    // effect stays stored until the visibility next differs.
    if (look == nullptr || visibility == look->GetBool("Visibility")) return;
    look->SetBool("Effect", effect);
    look->SetBool("Visibility", visibility);
    // The request is used up, so the next change plays the effect only if it is asked for again.
    effect = false;
}

void ContractOfferBadgeView::OnClick() {
    if (!contract) return;
    if (ContractOfferController* contracts = Shop::InstalledContractOffersOrNull()) contracts->ShowContractOfferPopup(contract);
}

void ContractOfferBadgeView::OnDisappearance() { DisappearanceEvent.Invoke(*this); }

}  // namespace Varko::ContractOffers::View
