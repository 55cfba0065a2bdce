/*
 * Turns button presses and changes in the wheel actor into coroutines that spin, advance or close
 * the screen. A free press goes straight to RotateRoulette, while an advert or a payment first
 * passes through WaitForRoll until the actor allows a roll. The win arrives separately, through
 * the actor's event, and is handed to the wheel while SpinRoutine is already under way.
 * UpdateGameState then compares the stored roulette index with the actor's to choose between a
 * refresh, ChainAdvance and EndRoutine. The context, shop and actor are looked up anew at each use
 * and may be null.
 */
#include "minigames/varkowheel/view/VarkoWheelMinigame.h"

#include <memory>

#include "core/counters/Counters.h"
#include "core/features/IHints.h"
#include "core/views/framework/IViewContext.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "minigames/IMinigamesViewContext.h"
#include "minigames/varkowheel/VarkoWheelActor.h"
#include "minigames/varkowheel/VarkoWheelController.h"
#include "minigames/varkowheel/view/RouletteSectorView.h"
#include "minigames/varkowheel/view/RouletteSelectorView.h"
#include "minigames/varkowheel/view/RouletteView.h"
#include "minigames/varkowheel/view/VarkoWheelFadePanel.h"
#include "minigames/varkowheel/view/VarkoWheelMainPanel.h"
#include "minigames/varkowheel/view/VarkoWheelRewardItemView.h"
#include "minigames/varkowheel/view/VarkoWheelRewardTitle.h"
#include "minigames/varkowheel/view/VarkoWheelRewardView.h"
#include "minigames/varkowheel/view/VarkoWheelTimer.h"
#include "minigames/varkowheel/view/WheelAnimators.h"
#include "popups/context/GameLinks.h"
#include "services/ads/RewardVideoPlacement.h"
#include "services/ads/RewardedVideo.h"
#include "shop/catalog/ShopController.h"
#include "shop/windows/ShopLotPriceView.h"
#include "widgets/ads/AdsViewContext.h"
#include "widgets/WidgetContext.h"
#include "widgets/delivery/ItemOrBonusDeliveryPopup.h"
#include "widgets/delivery/TransformSpace.h"
#include "widgets/effects/EffectSystem.h"

namespace Varko::VarkoWheel {

using BrisenKovald::Server::ItemOrBonus;

namespace {

// Longest wait, in seconds of frame time, for the actor to allow a roll after an advert or a
// purchase; WaitForRoll gives up once it is reached.
constexpr float kRollWaitSeconds = 10;

Minigames::IMinigamesViewContext* Minigames() { return Minigames::InstalledMinigamesContextOrNull(); }

VarkoWheelController* ControllerOrNull() {
    auto* context = Minigames();
    return context != nullptr ? context->VarkoWheelControllerOrNull() : nullptr;
}

// Actor() returns a reference, so a null result here means that there is no context or no
// controller.
VarkoWheelActor* ActorOrNull() {
    VarkoWheelController* controller = ControllerOrNull();
    return controller != nullptr ? &controller->Actor() : nullptr;
}

Shop::ShopController* ShopOrNull() {
    auto* context = Minigames();
    return context != nullptr ? context->ShopControllerOrNull() : nullptr;
}

/// The shop's own lot that pays for a roll; none without a wheel, a shop or such a lot.
Shop::Catalog::ShopLotPtr UpgradeLot(const VarkoWheelActor* actor) {
    Shop::ShopController* shop = ShopOrNull();
    if (actor == nullptr || shop == nullptr) return nullptr;
    // The actor's lot serves only for its id. The lot handed out is the catalog's own entry under
    // that id, as the ShopLotPtr which the price views and the purchase calls take.
    const auto* own = dynamic_cast<const Shop::Catalog::ShopLot*>(actor->GetUpgradeLotOrNull(shop));
    return own != nullptr ? shop->Catalog().GetLotOrNull(own->InternalId()) : nullptr;
}

}  // namespace

// Members left out of this list, such as the roulette index, the spin serial and the subscription
// flag, take their default values, so a clone does not believe it holds the source's
// subscriptions. It gets its own in OnAddedToStage.
VarkoWheelMinigame::VarkoWheelMinigame(const VarkoWheelMinigame& other)
    : WheelWindow(other),
      rouletteView(other.rouletteView),
      rewardTitle(other.rewardTitle),
      timer(other.timer),
      rewardView(other.rewardView),
      mainPanel(other.mainPanel),
      fadePanel(other.fadePanel),
      priceView(other.priceView),
      inGamePriceView(other.inGamePriceView),
      inAppPaymentButton(other.inAppPaymentButton),
      iGamePaymentButton(other.iGamePaymentButton),
      rollAnswerTimeout(other.rollAnswerTimeout) {}

// The copy constructor leaves the references pointing at the source's children; they are
// translated here to the clone's. A new child reference has to be added both there and here, or
// the clone would drive the source's widget.
void VarkoWheelMinigame::OnCloned(const Engine::CloneMap& map) {
    WheelWindow::OnCloned(map);
    rouletteView = map.Map(rouletteView);
    rewardTitle = map.Map(rewardTitle);
    timer = map.Map(timer);
    rewardView = map.Map(rewardView);
    mainPanel = map.Map(mainPanel);
    fadePanel = map.Map(fadePanel);
    priceView = map.Map(priceView);
    inGamePriceView = map.Map(inGamePriceView);
    inAppPaymentButton = map.Map(inAppPaymentButton);
    iGamePaymentButton = map.Map(iGamePaymentButton);
}

// The strip is the sole record of held wins. The result decides whether closing goes through the
// collecting end or just hides the screen.
bool VarkoWheelMinigame::IsReward() const {
    const auto* strip = rewardView.Get();
    return strip != nullptr && strip->IsReward();
}

void VarkoWheelMinigame::ReleaseBusy() { DecrementBusyCounter(); }

// Life cycle ----------------------------------------------------------------------------------

void VarkoWheelMinigame::OnAddedToStage() {
    VarkoWheelController* controller = ControllerOrNull();
    if (controller != nullptr) {
        const Engine::Ref<VarkoWheelMinigame> self(this);
        // The handlers capture a Ref and not a bare pointer, so an event raised after the screen
        // is gone finds null and does nothing.
        winId = controller->Actor().WinSectorChangedEvent.Subscribe([self](VarkoWheelActor& actor) {
            if (auto* screen = self.Get()) screen->OnActorWinSectorChanged(actor);
        });
        updateId = controller->Actor().UpdateEvent.Subscribe([self](VarkoWheelActor&) {
            if (auto* screen = self.Get()) screen->UpdateGameState();
        });
        // Records that both ids are valid; without a controller at this point, OnRemovedFromStage
        // has no actor events to release.
        subscribed = true;
        controller->Hints().KillHint(VarkoWheelController::HINT_KEY);
    }
    if (Shop::ShopController* shop = ShopOrNull()) {
        // The catalog subscription is keyed by this pointer instead of an id, and
        // OnRemovedFromStage must pass the same pointer to end it. A catalog change can alter the
        // lot, hence the button refresh.
        shop->SubscribeCatalogUpdate(this, [self = Engine::Ref<VarkoWheelMinigame>(this)] {
            if (auto* screen = self.Get()) screen->UpdateButtons();
        });
    }
}

void VarkoWheelMinigame::OnRemovedFromStage() {
    if (subscribed) {
        // The actor can be gone by now, and its events with it; the flag is cleared in either
        // case.
        if (VarkoWheelActor* actor = ActorOrNull()) {
            actor->WinSectorChangedEvent.Unsubscribe(winId);
            actor->UpdateEvent.Unsubscribe(updateId);
        }
        subscribed = false;
    }
    if (Shop::ShopController* shop = ShopOrNull()) shop->UnsubscribeCatalogUpdate(this);
}

void VarkoWheelMinigame::OnStart() {
    CountActiveMinigame();
    StartRoutine(StartRoutineBody());
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) {
        effects->BlockBars();
        // Remembers that this screen placed the block, so OnSuspend lifts it exactly when it was
        // placed, even if the effect system appears only later.
        barsBlocked = true;
    }
    Show();
}

void VarkoWheelMinigame::OnSuspend() {
    ReleaseActiveMinigame();
    if (barsBlocked) {
        if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) effects->UnblockBars();
        barsBlocked = false;
    }
}

void VarkoWheelMinigame::OnDestroy() {
    StageBehaviour::OnDestroy();
    DestroyEvent.Invoke(*this);
}

Engine::Routine VarkoWheelMinigame::StartRoutineBody() {
    HideButtons();
    const VarkoWheelActor* actor = ActorOrNull();
    if (actor != nullptr && actor->IsValidAspect()) {
        // Taking over the actor's index before UpdateGameState makes the comparison there come out
        // equal, so opening the screen on a running chain does not play a chain advance.
        rouletteIndex = actor->RouletteIndex();
        if (auto* wheel = rouletteView.Get(); wheel != nullptr && actor->CurrentRoulette() != nullptr) {
            wheel->SetSectors(*actor->CurrentRoulette());
        }
        if (auto* countdown = timer.Get()) {
            countdown->SetVisibility(actor->IsTimer());
            countdown->SetTimerId(actor->TimerId());
        }
    }
    UpdateGameState();
    co_return;
}

bool VarkoWheelMinigame::Show() {
    if (!PlayShow()) return false;
    // Set only when the animation really started, because OnShow, which clears the flag, is the
    // end of that animation.
    isShowAnimation = true;
    return true;
}

bool VarkoWheelMinigame::Hide() { return PlayHide(); }

// State and buttons ---------------------------------------------------------------------------

void VarkoWheelMinigame::UpdateGameState() {
    // Updates that arrive during a running step are dropped, not queued. That is why a step calls
    // this method again after giving back its hold.
    if (IsBusy()) return;
    const VarkoWheelActor* actor = ActorOrNull();
    if (auto* title = rewardTitle.Get()) title->SetVisibility(IsReward());
    if (auto* countdown = timer.Get()) countdown->SetVisibility(actor != nullptr && actor->IsTimer());
    const bool playable = actor != nullptr && actor->IsValidAspect() && actor->IsActive() && actor->IsValidRoulette();
    // With wins held and nothing left to play, the screen ends by itself. Without wins it stays
    // open and the player leaves by the close button.
    if (IsReward() && !playable) {
        StartRoutine(EndRoutine());
        return;
    }
    const std::int32_t index = actor != nullptr ? actor->RouletteIndex() : VarkoWheelActor::kNoIndex;
    // An equal index means the same wheel is still on show, so only prices and buttons need
    // refreshing.
    if (rouletteIndex == index) {
        const Shop::Catalog::ShopLotPtr lot = UpgradeLot(actor);
        if (auto* price = priceView.Get()) price->SetShopLot(lot);
        if (auto* price = inGamePriceView.Get()) price->SetShopLot(lot);
        UpdateButtons();
        return;
    }
    // Stored before the advance starts. If the screen holds 0 and the actor reports 1,
    // ChainAdvance runs once, and its closing UpdateGameState finds 1 on both sides and refreshes
    // the buttons instead of advancing again.
    rouletteIndex = index;
    StartRoutine(ChainAdvance());
}

void VarkoWheelMinigame::UpdateButtons() {
    const VarkoWheelActor* actor = ActorOrNull();
    // The aspect flag also covers the null check: every actor call below stands behind it in a
    // short-circuit condition.
    const bool aspect = actor != nullptr && actor->IsValidAspect();
    const bool idle = !IsBusy();
    const Shop::Catalog::ShopLotPtr lot = aspect ? UpgradeLot(actor) : nullptr;
    SetInteractable(freeSpinButton, aspect && actor->CanRoll() && idle);
    SetInteractable(watchAdButton, aspect && actor->AdvNeed() > 0 && idle);
    SetInteractable(inAppPaymentButton, aspect && actor->WaitPayment() && lot != nullptr && idle && lot->InApp());
    SetInteractable(iGamePaymentButton, aspect && actor->WaitPayment() && lot != nullptr && idle && lot->InGame());
    // Depends on the busy state alone, so the player can leave even when the actor is missing or
    // its wheel is over.
    SetInteractable(closeButton, idle);
}

void VarkoWheelMinigame::HideButtons() {
    // Switches off without looking at the state; UpdateButtons is what brings back the buttons
    // that apply.
    for (const auto* button : {&freeSpinButton, &watchAdButton, &inAppPaymentButton, &iGamePaymentButton, &closeButton}) {
        SetInteractable(*button, false);
    }
}

// Roll ----------------------------------------------------------------------------------------

bool VarkoWheelMinigame::RotateRoulette() {
    VarkoWheelActor* actor = ActorOrNull();
    if (actor == nullptr || !actor->IsValidAspect() || !actor->IsActive() || !actor->CanRoll()) return false;
    actor->Roll();
    // The winning sector is not known yet, so the spin starts with kNone and gets the real id
    // through OnActorWinSectorChanged.
    StartRoutine(SpinRoutine(kNone));
    UpdateButtons();
    return true;
}

// Covers both moments at which the answer can come. During the selector's reset, the stored id is
// what RotateAsync is later started with; during the rotation, SetEndSector tells the turning
// wheel where to stop.
void VarkoWheelMinigame::OnActorWinSectorChanged(VarkoWheelActor& actor) {
    winSectorId = actor.CurrentWinSectorId();
    if (auto* wheel = rouletteView.Get()) wheel->SetEndSector(winSectorId);
}

Engine::Routine VarkoWheelMinigame::SpinRoutine(std::int32_t sectorId) {
    // Clears the previous win; otherwise AnswerTimeout would take the old id for an answer to this
    // spin.
    winSectorId = sectorId;
    ++busyCounter;
    const Engine::Ref<VarkoWheelMinigame> self(this);
    const Engine::Ref<View::RouletteView> wheel(rouletteView);
    if (wheel.Get() != nullptr) {
        // A selector still standing at the last win turns only after it went back to its start;
        // the answer may have come meanwhile, so the spin takes the sector known by then.
        Engine::Routine reset = wheel->ResetSelectorAsync();
        co_await std::move(reset);
        if (self.Get() == nullptr || wheel.Get() == nullptr) co_return;
        // One timeout at a time, tied to this spin: an earlier spin's must never stop a slow later one.
        StopRoutine(answerTimeout);
        // Started after the reset, so the time allowed for the answer does not include the
        // selector's way back.
        answerTimeout = StartRoutine(AnswerTimeout(++spinSerial));
        Engine::Routine rotate = wheel->RotateAsync(winSectorId);
        co_await std::move(rotate);
        if (self.Get() == nullptr || wheel.Get() == nullptr) co_return;
        PlaySound("VarkoWheelSectorWin");
        Engine::Routine bubble = wheel->BubbleSectorAsync(winSectorId);
        co_await std::move(bubble);
        if (self.Get() == nullptr || wheel.Get() == nullptr) co_return;
    }
    // UpdateGameState cannot show the title while the spin holds the busy counter, so the first
    // win switches it on here, before the prize enters the strip.
    if (auto* title = rewardTitle.Get(); title != nullptr && !title->Visibility()) {
        title->SetVisibility(true);
        Engine::Log::InfoF("[VarkoWheelMinigame] [Win] the prizes' title shows with the win of sector {0}", winSectorId);
    }
    // Looked up only now, when the final id is known. If no sector is found, the strip stays as it
    // is and the spin just finishes.
    View::RouletteSectorView* sector = wheel.Get() != nullptr ? wheel->FindSectorById(winSectorId) : nullptr;
    View::VarkoWheelRewardView* strip = rewardView.Get();
    if (strip != nullptr && sector != nullptr) {
        PlaySound("VarkoWheelRewardFlash");
        Engine::Routine add = strip->AddItemAsync(sector->ItemOrBonus());
        co_await std::move(add);
        if (self.Get() == nullptr) co_return;
    }
    // The hold goes first, since UpdateGameState returns at once while busy. This call also
    // catches up on actor updates dropped during the spin, such as a move to the next roulette.
    ReleaseBusy();
    UpdateGameState();
}

Engine::Routine VarkoWheelMinigame::AnswerTimeout(std::uint32_t spin) {
    co_await Engine::WaitForSeconds(rollAnswerTimeout);
    auto* wheel = rouletteView.Get();
    // Acts only if its own spin is still turning unanswered. For example, a timeout started with
    // serial 1 that wakes during spin 2 sees 1 against 2 and leaves; an id other than kNone means
    // that the answer came in time.
    if (spin != spinSerial || winSectorId != kNone || wheel == nullptr || wheel->selectorView.Get() == nullptr || !wheel->selectorView->IsRotation()) {
        co_return;
    }
    Engine::Log::Warning("[VarkoWheelMinigame] [Spin] no answer from the server: the wheel stops without a win");
    wheel->SetEndSector(kNone);
}

void VarkoWheelMinigame::OnWatchAd() {
    auto* ads = Ads::AdsContextOrNull();
    Ads::RewardedVideo* video = ads != nullptr ? ads->RewardedVideoOrNull() : nullptr;
    if (video == nullptr) return;
    video->ShowRewardedVideo(Ads::RewardVideoPlacement::VarkoWheel, [self = Engine::Ref<VarkoWheelMinigame>(this)](bool watched) {
        auto* screen = self.Get();
        // An advert that was broken off changes nothing: the buttons stay as they were and the
        // player can try again.
        if (screen == nullptr || !watched) return;
        SetInteractable(screen->watchAdButton, false);
        screen->AdWatched();
    });
}

void VarkoWheelMinigame::AdWatched() {
    VarkoWheelActor* actor = ActorOrNull();
    Engine::Log::InfoF("[VarkoWheelMinigame] [AdWatched] RouletteIndex={0} IsBusy={1} WaitAd={2} CanRoll={3}", rouletteIndex,
                       IsBusy() ? "True" : "False", actor != nullptr && actor->WaitAd() ? "True" : "False",
                       actor != nullptr && actor->CanRoll() ? "True" : "False");
    if (actor != nullptr && actor->IsValidAspect() && actor->IsActive()) actor->AdWatched();
    HideButtons();
    // Started even when the actor is missing or inactive: the wait then breaks off at its first
    // check and UpdateGameState settles the buttons or the ending.
    StartRoutine(WaitForRoll());
}

void VarkoWheelMinigame::PaidRoll(bool inApp) {
    VarkoWheelActor* actor = ActorOrNull();
    Shop::ShopController* shop = ShopOrNull();
    const Shop::Catalog::ShopLotPtr lot = UpgradeLot(actor);
    if (actor == nullptr || !actor->IsValidAspect() || lot == nullptr || shop == nullptr) return;
    HideButtons();
    // Held for the whole purchase, so actor and catalog updates in the meantime cannot switch the
    // buttons back on. The callback gives it back.
    ++busyCounter;
    auto done = [self = Engine::Ref<VarkoWheelMinigame>(this)](bool purchased) {
        auto* screen = self.Get();
        if (screen == nullptr) return;
        // Released before the branches below, because UpdateButtons enables nothing while the
        // screen is busy.
        screen->ReleaseBusy();
        const VarkoWheelActor* wheel = ActorOrNull();
        Engine::Log::InfoF("[VarkoWheelMinigame] [OnBuy] RouletteIndex={0} IsBusy={1} WaitPayment={2} CanRoll={3}",
                           screen->rouletteIndex, screen->IsBusy() ? "True" : "False",
                           wheel != nullptr && wheel->WaitPayment() ? "True" : "False",
                           wheel != nullptr && wheel->CanRoll() ? "True" : "False");
        if (!purchased) {
            screen->UpdateButtons();
            return;
        }
        screen->HideButtons();
        // A completed purchase does not yet mean that the actor allows a roll, so the spin waits
        // for CanRoll instead of starting here.
        screen->StartRoutine(screen->WaitForRoll());
    };
    const bool started = inApp ? shop->BuyInApp(lot, done) : shop->BuyInGame(lot, done);
    if (!started) UpdateButtons();
}

Engine::Routine VarkoWheelMinigame::WaitForRoll() {
    ++busyCounter;
    double elapsed = 0;
    const Engine::Ref<VarkoWheelMinigame> self(this);
    while (true) {
        const VarkoWheelActor* actor = ActorOrNull();
        // Leaves the loop on a permitted roll, a lost or ended wheel, or the time limit. With
        // frames of 0.02 seconds the limit is reached after about 500 passes. If a roll is already
        // permitted, no frame is waited.
        if (actor == nullptr || !actor->IsValidAspect() || !actor->IsActive() || actor->CanRoll() || elapsed >= kRollWaitSeconds) break;
        co_await Engine::NextFrame();
        if (self.Get() == nullptr) co_return;
        elapsed += Engine::Time::DeltaTime();
    }
    ReleaseBusy();
    const VarkoWheelActor* actor = ActorOrNull();
    // The loop has several exits, so the reason is checked again. A permission that comes only as
    // the limit is reached does not spin by itself; UpdateGameState refreshes the screen and
    // leaves the roll to the player.
    if (elapsed < kRollWaitSeconds && actor != nullptr && actor->IsValidAspect() && actor->CanRoll()) {
        RotateRoulette();
    } else {
        UpdateGameState();
    }
}

// Chain, end and collect ----------------------------------------------------------------------

Engine::Routine VarkoWheelMinigame::ChainAdvance() {
    // Holds the screen while the selector goes back to its start and the new sectors come in, in
    // that order. Without a wheel view only the sound, the countdown and the refresh remain.
    ++busyCounter;
    PlaySound("VarkoWheelNextRound");
    // The countdown stays only while a free roll is counted down: a win alone gives it no time.
    if (auto* countdown = timer.Get()) {
        const VarkoWheelActor* actor = ActorOrNull();
        countdown->SetVisibility(actor != nullptr && actor->IsTimer());
    }
    const Engine::Ref<VarkoWheelMinigame> self(this);
    const Engine::Ref<View::RouletteView> wheel(rouletteView);
    if (wheel.Get() != nullptr) {
        Engine::Routine reset = wheel->ResetSelectorAsync();
        co_await std::move(reset);
        if (self.Get() == nullptr || wheel.Get() == nullptr) co_return;
        // Read after the reset, so the sectors shown are those the actor has at that moment.
        const VarkoWheelActor* actor = ActorOrNull();
        const Client::Roulette* roulette = actor != nullptr ? actor->CurrentRoulette() : nullptr;
        if (roulette != nullptr) {
            Engine::Routine change = wheel->ChangeSectorsAsync(*roulette);
            co_await std::move(change);
            // Only the screen is checked here, as the wheel view is not used again.
            if (self.Get() == nullptr) co_return;
        }
    }
    ReleaseBusy();
    UpdateGameState();
}

void VarkoWheelMinigame::OnButtonInfo() {
    if (VarkoWheelController* controller = ControllerOrNull()) (void)controller->ShowVarkoWheelRulesPopup();
}

void VarkoWheelMinigame::OnButtonClose() {
    if (IsBusy()) return;
    HideButtons();
    // Held wins have to be flown out before the screen goes; without them there is nothing to
    // collect and it closes directly.
    StartRoutine(IsReward() ? EndRoutine() : HideAndDestroy());
}

Engine::Routine VarkoWheelMinigame::EndRoutine() {
    // This hold is not given back, since the screen is about to be destroyed. It keeps a late
    // actor update from starting a second ending.
    ++busyCounter;
    if (auto* wheel = rouletteView.Get()) wheel->Hide();
    if (auto* panel = mainPanel.Get()) panel->Hide();
    if (auto* panel = fadePanel.Get()) panel->Hide();
    const Engine::Ref<VarkoWheelMinigame> self(this);
    if (rewardView.Get() != nullptr) {
        Engine::Routine collect = CollectRoutine();
        co_await std::move(collect);
        if (self.Get() == nullptr) co_return;
    }
    Engine::Routine close = HideAndDestroy();
    co_await std::move(close);
}

Engine::Routine VarkoWheelMinigame::CollectRoutine() {
    auto* context = Minigames();
    Core::PopUpFactory* factory = context != nullptr ? context->PopUpFactoryOrNull() : nullptr;
    Engine::Ref<Framework::Inventory::ItemOrBonusDeliveryPopup> delivery;
    const Engine::Ref<VarkoWheelMinigame> self(this);
    const auto views = rewardView->Views();
    for (const auto& ref : views) {
        View::VarkoWheelRewardItemView* view = ref.Get();
        // Empty places and those without an icon to fly from are passed over, and cost no delay.
        if (view == nullptr || view->ItemOrBonus().IsEmpty() || view->IconTransformOrNull() == nullptr) continue;
        // Opened at the first win that needs it, then reused for the others, so a strip with
        // nothing to deliver opens no popup. Without a factory the places are just hidden one by
        // one.
        if (delivery.Get() == nullptr && factory != nullptr) delivery = Framework::Inventory::ItemOrBonusDeliveryPopup::Show(*factory);
        if (auto* popup = delivery.Get()) {
            // The callback shares this copy, so it does not depend on the view or the screen when
            // the carrier arrives.
            const auto reward = std::make_shared<const ItemOrBonus>(view->ItemOrBonus());
            const Engine::Vector3 at = Framework::Inventory::TransformSpace::WorldPosition(*view->IconTransformOrNull());
            popup->Deliver(reward, at.x, at.y, CarrierType, [reward] {
                Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull();
                if (effects == nullptr) return;
                if (reward->IsBonus()) {
                    effects->SyncBonus(reward->BonusType());
                } else {
                    effects->AnimateCounter(reward->ItemType(), reward->ItemCount(), -1);
                }
            });
        }
        view->Hide();
        // Staggers the departures. Three wins leave at 0, 0.1 and 0.2 seconds, and with the
        // closing 0.3 the routine takes about 0.6 seconds.
        co_await Engine::WaitForSeconds(0.1);
        if (self.Get() == nullptr) co_return;
    }
    // A fixed pause, not a wait for the carriers to land.
    co_await Engine::WaitForSeconds(0.3);
}

}  // namespace Varko::VarkoWheel
