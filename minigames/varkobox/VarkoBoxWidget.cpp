/*
 * Runs one box on the shop page as a small state machine driven by controller events and animation
 * ends. Enabling looks up the box by style, draws it, enters `Idle` and subscribes; disabling
 * undoes the subscriptions and drops the box. `SetState` switches the scene objects and starts an
 * animation through `SetAnimation`, which stores a completion that `Update` runs once the duration
 * has passed. Those completions show the buttons or move on to the next state, so at most one is
 * pending at a time.
 */
#include "minigames/varkobox/VarkoBoxWidget.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "core/features/ILocalDeltaCounter.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "minigames/IMinigamesViewContext.h"
#include "minigames/varkobox/VarkoBoxController.h"
#include "minigames/varkobox/VarkoBoxInfoPopup.h"
#include "minigames/varkobox/VarkoBoxReward.h"
#include "popups/context/GameLinks.h"
#include "server/items/Item.h"
#include "services/ads/InterstitialPlacement.h"
#include "shop/catalog/ShopController.h"
#include "shop/windows/ShopLotPriceView.h"

namespace Varko::VarkoBox {

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (auto* o = object.Get()) o->SetActive(active);
}

void PlaySound(const std::string& path) {
    if (!path.empty() && Core::GameLinks::playSfxEvent) Core::GameLinks::playSfxEvent(path);
}

/// The shop's own lot behind a lot of the catalogue interface.
Shop::Catalog::ShopLotPtr ShopLotOf(Shop::ShopController* shop, const Features::IShopLot* lot) {
    // The cast gives null for a null lot as well as for another implementation of the interface.
    // The internal id is then looked up in the catalogue to get the `ShopLotPtr` that the price
    // view and the purchase need.
    const auto* own = dynamic_cast<const Shop::Catalog::ShopLot*>(lot);
    if (shop == nullptr || own == nullptr) return nullptr;
    return shop->Catalog().GetLotOrNull(own->InternalId());
}

}  // namespace

// The subscription ids, the controller, the box, the state and the pending completion keep their
// defaults. Copied ids would let the copy remove the source's handlers, and a copied completion
// would still capture the source widget.
VarkoBoxWidget::VarkoBoxWidget(const VarkoBoxWidget& other)
    : GameBehaviour(other),
      style(other.style),
      skeleton(other.skeleton),
      price(other.price),
      openLabel(other.openLabel),
      title(other.title),
      timer(other.timer),
      timerText(other.timerText),
      reward(other.reward),
      openButton(other.openButton),
      closeButton(other.closeButton),
      diamondCounter(other.diamondCounter),
      appearAnimationName(other.appearAnimationName),
      idleAnimationName(other.idleAnimationName),
      openAnimationName(other.openAnimationName),
      openedAnimationName(other.openedAnimationName),
      closeAnimationName(other.closeAnimationName),
      sfxAppear(other.sfxAppear),
      sfxOpen(other.sfxOpen),
      sfxClose(other.sfxClose),
      infoTitleId(other.infoTitleId),
      countText(other.countText) {}

void VarkoBoxWidget::OnCloned(const Engine::CloneMap& map) {
    skeleton = map.Map(skeleton);
    price = map.Map(price);
    openLabel = map.Map(openLabel);
    title = map.Map(title);
    timer = map.Map(timer);
    timerText = map.Map(timerText);
    reward = map.Map(reward);
    openButton = map.Map(openButton);
    closeButton = map.Map(closeButton);
    diamondCounter = map.Map(diamondCounter);
    countText = map.Map(countText);
}

// Takes the box afresh on every enable, since `OnDisable` drops it.
void VarkoBoxWidget::OnEnable() {
    auto* context = Minigames::InstalledMinigamesContextOrNull();
    controller = context != nullptr ? context->VarkoBoxControllerOrNull() : nullptr;
    aspect = controller != nullptr ? controller->GetEntry(style) : nullptr;
    // A widget whose box does not exist hides itself; a later box does not bring it back.
    GetGameObject().SetActive(aspect != nullptr);
    if (aspect != nullptr) {
        UpdateAspect(*aspect);
        SetState(State::Idle);
    }
    // Hiding the object above may already have run `OnDisable`, and a hidden widget must not be
    // left with live handlers, so it subscribes only while active.
    if (controller == nullptr || !GetGameObject().ActiveSelf()) return;
    updatedId = controller->EvUpdated.Subscribe([this](VarkoBoxAspect& box) { UpdateAspect(box); });
    openedId = controller->EvOpened.Subscribe(
        [this](VarkoBoxAspect* box, const BrisenKovald::Server::ItemOrBonus& value) { Open(box, value); });
    removedId = controller->EvRemoved.Subscribe([this](VarkoBoxAspect& box) { OnBoxRemoved(box); });
}

Features::ILocalDeltaCounter* VarkoBoxWidget::DiamondCounterOrNull() const {
    // The field holds a plain component, so the interface is found at run time; an empty reference
    // or another component type gives null, and callers then skip the counter.
    return dynamic_cast<Features::ILocalDeltaCounter*>(diamondCounter.Get());
}

void VarkoBoxWidget::OnDisable() {
    // The held-back reward is the player's once the opened box is gone.
    if (state == State::Opened) {
        if (Features::ILocalDeltaCounter* counter = DiamondCounterOrNull()) counter->ResetLocalDelta();
    }
    if (controller != nullptr) {
        controller->EvUpdated.Unsubscribe(updatedId);
        controller->EvOpened.Unsubscribe(openedId);
        controller->EvRemoved.Unsubscribe(removedId);
    }
    updatedId = openedId = removedId = 0;
    controller = nullptr;
    // Unsubscribed, the widget would not hear its box go: it takes it again when enabled, and an
    // animation cut short here is not finished later.
    aspect = nullptr;
    onAnimationComplete = nullptr;
}

// Lets go of the box and the pending completion before hiding, so nothing triggered by the hiding
// can reach a box that is about to be forgotten.
void VarkoBoxWidget::OnBoxRemoved(VarkoBoxAspect& box) {
    if (&box != aspect) return;
    aspect = nullptr;
    onAnimationComplete = nullptr;
    // As a widget whose box does not exist: hidden until enabled again with a box.
    GetGameObject().SetActive(false);
}

void VarkoBoxWidget::UpdateAspect(VarkoBoxAspect& box) {
    // The controller reports updates of every box, and only this widget's own may change its
    // display.
    if (&box != aspect) return;
    // When the count falls from 1 to 0, the price replaces the open label. The timer is not
    // switched on here but in `AppearDone`, so it does not show while the box is still open.
    if (box.Num() == 0) {
        if (auto* view = price.Get()) {
            view->GetGameObject().SetActive(true);
            auto* shop = Shop::View::ShopLotViewBase::ShopOrNull();
            view->SetShopLot(ShopLotOf(shop, box.GetShopLotOrNull(shop)));
            view->UpdateState();
        }
        SetActive(openLabel, false);
    } else {
        SetActive(openLabel, true);
        if (auto* view = price.Get()) view->GetGameObject().SetActive(false);
        SetActive(timer, false);
    }
}

// Changes no state itself: with a count above 0 it only sends the request, and `Open` reacts once
// the controller raises `EvOpened`. With 0 it goes to the shop instead.
void VarkoBoxWidget::OpenButtonClick() {
    if (aspect == nullptr) return;
    auto* context = Minigames::InstalledMinigamesContextOrNull();
    if (aspect->Num() > 0) {
        aspect->Activate();
        if (context != nullptr) context->TriggerInterstitial(Ads::InterstitialPlacement::VarkoBox);
        return;
    }
    Shop::ShopController* shop = context != nullptr ? context->ShopControllerOrNull() : nullptr;
    if (shop == nullptr) return;
    // Without a lot the shop refuses the purchase silently.
    shop->BuyInGame(ShopLotOf(shop, aspect->GetShopLotOrNull(shop)), nullptr);
}

void VarkoBoxWidget::CloseButtonClick() {
    Engine::Log::Info("[VarkoBoxWidget] [CloseButtonClick] the opened box closes");
    SetState(State::Close);
}

void VarkoBoxWidget::InfoButtonClick() {
    auto* context = Minigames::InstalledMinigamesContextOrNull();
    Core::PopUpFactory* factory = context != nullptr ? context->PopUpFactoryOrNull() : nullptr;
    if (aspect == nullptr || controller == nullptr || factory == nullptr) return;
    // The item type is the key under which the controller keeps its reward tables.
    VarkoBoxInfoPopup::Show(*factory, *controller, static_cast<std::int32_t>(aspect->Item().Type()), infoTitleId);
}

void VarkoBoxWidget::Open(VarkoBoxAspect* box, const BrisenKovald::Server::ItemOrBonus& value) {
    // The event is raised for all boxes, and with null when the item is unknown; neither another
    // box nor null may open this one.
    if (box == nullptr || box != aspect) return;
    if (auto* shown = reward.Get()) {
        // `Idle` switched this object off, so it is turned on before its animation starts.
        shown->GetGameObject().SetActive(true);
        shown->Show(value);
    }
    // The counter shows the reward only once the box closes.
    Features::ILocalDeltaCounter* counter = DiamondCounterOrNull();
    // Only item rewards are held back; any other bonus leaves the counter alone.
    if (counter != nullptr && value.IsItem()) counter->AddLocalDelta(*value.Item());
    SetState(State::Opened);
}

void VarkoBoxWidget::Update() {
    if (!onAnimationComplete) return;
    const double elapsedMs = (Engine::Time::RealtimeSinceStartupAsDouble() - timestamp) * 1000.0;
    // `delay` is in milliseconds: a 0.5 s animation gives 500, and the completion runs on the
    // first frame more than 500 ms after the start.
    if (elapsedMs <= delay) return;
    // The slot is emptied before the call because a completion may fill it again: the end of
    // `Close` enters `Idle`, which stores the appear completion. Clearing it afterwards would lose
    // that one, and the open button would not come back.
    auto completion = std::move(onAnimationComplete);
    onAnimationComplete = nullptr;
    completion();
}

// Each case sets its objects before calling `SetAnimation`, because that call may run the
// completion at once. In `Idle`, hiding the open button after it would undo what `AppearDone` has
// just shown.
void VarkoBoxWidget::SetState(State next) {
    const State previous = state;
    state = next;
    switch (next) {
        case State::Idle:
            if (auto* shown = reward.Get()) shown->GetGameObject().SetActive(false);
            SetActive(openButton, false);
            SetActive(closeButton, false);
            SetActive(title, false);
            SetActive(timer, false);
            // The first `Idle` comes from `None` and is silent; a return from `Close`, or enabling
            // the widget again, plays the sound.
            if (previous != State::None) PlaySound(sfxAppear);
            SetAnimation(appearAnimationName, [this] { AppearDone(); });
            AddAnimation(idleAnimationName);
            break;
        case State::Opened:
            SetActive(openButton, false);
            SetActive(title, false);
            SetActive(timer, false);
            PlaySound(sfxOpen);
            // The close button waits for the end of the open animation, so the box cannot be
            // closed halfway through opening.
            SetAnimation(openAnimationName, [this] { SetActive(closeButton, true); });
            AddAnimation(openedAnimationName);
            break;
        case State::Close:
            SetActive(closeButton, false);
            // Ends the hold begun in `Open`, so the counter can show the reward from now on.
            if (Features::ILocalDeltaCounter* counter = DiamondCounterOrNull()) counter->ResetLocalDelta();
            PlaySound(sfxClose);
            if (auto* shown = reward.Get()) shown->Hide();
            // Returning through `Idle` plays the appear animation again, and its end refreshes the
            // timer and the count.
            SetAnimation(closeAnimationName, [this] { SetState(State::Idle); });
            break;
        case State::None:
            break;
    }
}

void VarkoBoxWidget::AppearDone() {
    SetActive(openButton, true);
    SetActive(title, true);
    if (aspect == nullptr) return;
    if (auto* t = timer.Get()) {
        // A count of 0 shows the timer and a count of 2 hides it. The text is set inside this
        // block, so it is left alone when there is no timer object.
        t->SetActive(aspect->Num() == 0);
        if (auto* text = timerText.Get()) {
            text->SetFormatItem(Framework::TextFormatItem::FromTimer("timer", aspect->TimerId(), Util::TimerFormat::HHMMSS));
        }
    }
    if (auto* text = countText.Get()) text->SetFormatItem(Framework::TextFormatItem::FromNumber("count", aspect->Num(), 0));
}

// Plays the animation once and keeps the completion for `Update`. The fallback duration of -1
// marks a missing skeleton, an empty name or an unknown animation. The completion then runs
// immediately, so the states still advance: without a skeleton, one press of the close button
// passes through `Close` and `Idle` to `AppearDone` in the same call.
void VarkoBoxWidget::SetAnimation(const std::string& name, std::function<void()> completion) {
    auto* animation = skeleton.Get();
    Engine::AnimationState* animState = animation != nullptr ? animation->GetAnimationState() : nullptr;
    const float duration = animation != nullptr && !name.empty() ? animation->AnimationDuration(name, -1.0F) : -1.0F;
    if (animState == nullptr || duration < 0) {
        if (completion) completion();
        return;
    }
    animState->SetAnimation(0, name, false);
    timestamp = Engine::Time::RealtimeSinceStartupAsDouble();
    delay = static_cast<std::int32_t>(duration * 1000.0F);
    // Replaces a completion still waiting. If the box opens during its appear animation,
    // `AppearDone` is dropped and cannot put the open button over the opened box.
    onAnimationComplete = std::move(completion);
}

void VarkoBoxWidget::AddAnimation(const std::string& name) {
    auto* animation = skeleton.Get();
    if (Engine::AnimationState* animState = animation != nullptr ? animation->GetAnimationState() : nullptr) {
        // Queues a looping animation behind the current one without touching the pending
        // completion; an empty or unknown name is skipped.
        if (!name.empty() && animation->AnimationDuration(name, -1.0F) >= 0) animState->AddAnimation(0, name, true, 0);
    }
}

}  // namespace Varko::VarkoBox
