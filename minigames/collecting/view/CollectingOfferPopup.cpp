/*
 * Drives the pop-up that shows the collected reward and lets the player raise it step by step, by
 * a rewarded video or by paying to skip one. The controller holds the state: clicks only send it
 * requests, and its update event invalidates this component, whose redraw reads everything afresh.
 * The reward is claimed when the window reports that it has hidden, not when the complete button
 * is clicked. That button counts only after the window has reported itself shown, and on its way
 * out it may first present the VIP offer.
 */
#include "minigames/collecting/view/CollectingOfferPopup.h"

#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "core/counters/Counters.h"
#include "core/features/IPremiumMode.h"
#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "minigames/IMinigamesViewContext.h"
#include "minigames/collecting/CollectingController.h"
#include "popups/windows/WindowBaseView.h"
#include "services/ads/RewardVideoPlacement.h"
#include "widgets/counters/TweenCounter.h"
#include "widgets/items/ItemUnitView.h"

namespace Varko::Collecting {

namespace {

Minigames::IMinigamesViewContext* Minigames() { return Minigames::InstalledMinigamesContextOrNull(); }

// Null when no minigames context is installed or the context has no premium state, so callers
// check the result on each use.
Features::IPremiumMode* PremiumOrNull() {
    auto* context = Minigames();
    return context != nullptr ? context->PremiumStateOrNull() : nullptr;
}

Core::Counters* CountersOrNull() {
    auto* context = Framework::GameBehaviour::ContextOrNull();
    return context != nullptr ? context->CountersOrNull() : nullptr;
}

/// "+25%" below a doubling, else the factor: "×2", "×2.5".
std::string StepLabel(std::int32_t percent) {
    // 25 gives "+25%". From 100 up the bonus is added to the base 100 percent, so 150 becomes (150
    // + 100) / 100 = 2.5.
    if (percent < 100) return "+" + std::to_string(percent) + "%";
    return "\u00D7" + fmt::format("{}", static_cast<float>(percent + 100) / 100.0F);
}

}  // namespace

// Copies the view references and leaves out the controller and the shown flag. A clone therefore
// has no controller until SetCollecting is called on it, and makes its own subscriptions in Awake
// and OnEnable.
CollectingOfferPopup::CollectingOfferPopup(const CollectingOfferPopup& other)
    : StateComponent(other),
      windowView(other.windowView),
      textCount(other.textCount),
      animator(other.animator),
      diamondPrice(other.diamondPrice),
      diamondButton(other.diamondButton),
      watchButton(other.watchButton),
      bonusViews(other.bonusViews) {}

// The copy constructor leaves the references as they were in the source object; each is passed
// through the clone map here, the bonus labels one by one.
void CollectingOfferPopup::OnCloned(const Engine::CloneMap& map) {
    windowView = map.Map(windowView);
    textCount = map.Map(textCount);
    animator = map.Map(animator);
    diamondPrice = map.Map(diamondPrice);
    diamondButton = map.Map(diamondButton);
    watchButton = map.Map(watchButton);
    for (auto& label : bonusViews) label = map.Map(label);
}

void CollectingOfferPopup::Awake() {
    StateComponent::Awake();
    if (Core::WindowBaseView* window = windowView.Get()) {
        showedSubscription = window->onShowedEv.Subscribe([this](Core::WindowBaseView&) { OnShowed(); });
        hidedSubscription = window->onHidedEv.Subscribe([this](Core::WindowBaseView&) { OnHided(); });
    }
}

void CollectingOfferPopup::OnDestroy() {
    // Listeners are told before the controller is detached below.
    WindowHideEvent.Invoke();
    if (Core::WindowBaseView* window = windowView.Get()) {
        window->onShowedEv.Unsubscribe(showedSubscription);
        window->onHidedEv.Unsubscribe(hidedSubscription);
    }
    SetCollecting(nullptr);
    StateComponent::OnDestroy();
}

void CollectingOfferPopup::OnEnable() {
    StateComponent::OnEnable();
    if (Features::IPremiumMode* premium = PremiumOrNull()) {
        premiumSubscription = premium->EvChanged().Subscribe([this] { InvalidateState(); });
        // Remembers that a subscription was really made, since the premium state may be missing on
        // enabling; OnDisable uses the id only when this is set.
        premiumSubscribed = true;
    }
}

void CollectingOfferPopup::OnDisable() {
    if (premiumSubscribed) {
        if (Features::IPremiumMode* premium = PremiumOrNull()) premium->EvChanged().Unsubscribe(premiumSubscription);
        premiumSubscribed = false;
    }
    StateComponent::OnDisable();
}

// The old controller is unsubscribed before the pointer changes, because the subscription id
// belongs to it. Null is allowed and detaches the pop-up; the redraw requested at the end then
// returns early.
void CollectingOfferPopup::SetCollecting(CollectingController* value) {
    if (collecting != nullptr) collecting->UpdateEvent.Unsubscribe(updateSubscription);
    collecting = value;
    if (collecting != nullptr) updateSubscription = collecting->UpdateEvent.Subscribe([this] { InvalidateState(); });
    InvalidateState();
}

void CollectingOfferPopup::OnShowed() {
    showed = true;
    // From here on the complete button counts.
    Engine::Log::InfoF("[CollectingOfferPopup] [OnShowed] total {0}", collecting != nullptr ? collecting->GetTotalReward().Num() : 0);
    InvalidateState();
}

void CollectingOfferPopup::OnHided() {
    // Every way of closing the window claims the reward.
    if (collecting != nullptr) collecting->CollectReward();
}

void CollectingOfferPopup::OnUpdateState() {
    if (collecting == nullptr) return;
    const std::int32_t index = collecting->BonusIndex();
    const auto& ladder = collecting->Bonuses();
    const auto steps = static_cast<std::int32_t>(ladder.size());
    if (auto* counter = textCount.Get()) {
        const std::int64_t total = collecting->GetTotalReward().Num();
        // Only the first state, with the window not yet shown and no bonus taken, sets the total
        // directly. Later changes go through UpdateValue.
        if (showed || index != 0) {
            counter->UpdateValue(total, -1);
        } else {
            counter->SetValue(total);
        }
    }
    if (auto* states = animator.Get()) {
        // The index is capped at the ladder's length: with three steps, an index of 3 or more is
        // passed as 3.
        states->SetInteger("bonusIndex", std::min(index, steps));
        states->SetBool("VipState", collecting->UsedPremium());
        states->SetTrigger("StartProgress");
    }
    // An index below the ladder's length means a step is still to be gained. With three steps, 0
    // to 2 come here and 3 goes on to the closing buttons.
    if (index < steps) {
        if (!collecting->HasNextAdvBonus()) {
            if (auto* button = watchButton.Get()) button->SetInteractable(false);
        }
    } else if (!buttons.IsRunning() && !(animator.Get() != nullptr && animator->GetBool("ButtonsState"))) {
        // Redraws can come often, so the routine starts once: the handle covers the time it is
        // waiting, and the animator's ButtonsState covers the time after. Without a shown window
        // there is no delay.
        buttons = StartRoutine(ShowButtons(showed ? ButtonsDelay : 0));
    }
    const auto skip = collecting->AdvSkipCost();
    if (auto* price = diamondPrice.Get()) {
        price->SetItemPackedType(skip.PackedType());
        price->SetItemCount(skip.Num());
    }
    if (auto* button = diamondButton.Get()) button->SetActive(!skip.IsEmpty());
    // The shorter of the two lists sets the limit, so surplus labels keep their text and surplus
    // steps go unlabelled.
    const std::size_t labels = std::min(bonusViews.size(), ladder.size());
    for (std::size_t i = 0; i < labels; ++i) {
        if (auto* label = bonusViews[i].Get()) label->SetFormatItem(Framework::TextFormatItem::FromRawText("text", StepLabel(ladder[i])));
    }
}

Engine::Routine CollectingOfferPopup::ShowButtons(float delay) {
    if (delay > 0) co_await Engine::WaitForSeconds(delay);
    if (auto* states = animator.Get()) states->SetBool("ButtonsState", true);
}

void CollectingOfferPopup::OnWatchAdv() {
    if (collecting == nullptr || !collecting->Active() || !collecting->HasNextAdvBonus() || collecting->RequestGuard()) return;
    auto* context = Minigames();
    if (context == nullptr) return;
    // The video may end after this pop-up is gone, so the callback holds a reference and checks it
    // rather than capturing the bare pointer. The controller is checked again too, as it may have
    // been detached meanwhile.
    const Engine::Ref<CollectingOfferPopup> self(this);
    context->ShowRewardedVideo(Ads::RewardVideoPlacement::CollectResult, [self](bool watched) {
        CollectingOfferPopup* popup = self.Get();
        if (popup != nullptr && popup->collecting != nullptr) popup->collecting->ConfirmAdvWasShown(watched);
    });
}

void CollectingOfferPopup::OnBuyButtonClick() {
    if (collecting == nullptr || !collecting->Active() || collecting->RequestGuard() || collecting->AdvSkipCost().IsEmpty()) return;
    collecting->BuySkipAds();
}

void CollectingOfferPopup::OnCompleteClick() {
    if (collecting == nullptr || collecting->RequestGuard() || !showed) return;
    // Makes further clicks return at the guard above while the VIP offer is open or the window is
    // hiding.
    showed = false;
    const Features::IPremiumMode* premium = PremiumOrNull();
    Core::Counters* counters = CountersOrNull();
    const bool vipOn = premium != nullptr && premium->IsEnabled();
    // Missing counters are treated as an offer already made, so past the next branch the pointer
    // is not null.
    const bool offered = counters == nullptr || counters->GetValue(Core::CounterID::NumVipOfferFromMinigames) != 0;
    // The offer is shown only to a player without premium who has taken at least one bonus and
    // whose counter is still zero. Everyone else goes straight to closing.
    if (vipOn || offered || collecting->BonusIndex() < 1) {
        HideAndDestroy();
        return;
    }
    // Counted before the offer opens, so the next completed pop-up finds a non-zero value and
    // skips it.
    counters->Increment(Core::CounterID::NumVipOfferFromMinigames);
    const Engine::Ref<CollectingOfferPopup> self(this);
    auto* context = Minigames();
    if (context == nullptr) {
        HideAndDestroy();
        return;
    }
    // Closes this window when the offer has hidden (at once when it cannot open).
    context->ShowVipOffer([self] {
        if (CollectingOfferPopup* popup = self.Get()) popup->HideAndDestroy();
    });
}

void CollectingOfferPopup::HideAndDestroy() {
    if (Core::WindowBaseView* window = windowView.Get()) {
        // Hiding through the window raises its hidden event, which is where the reward is claimed.
        window->HideAndDestroy();
    } else {
        Engine::Object::Destroy(&GetGameObject());
    }
}

}  // namespace Varko::Collecting
