/*
 * Runs the cards wheel window from show to close. A press asks the actor for a spin; the win comes
 * back later as an event, which stores the result and starts the routine that turns the wheel and
 * puts the prize on the strip. Collecting flies the prizes off, redraws the sectors and releases
 * the bars. UpdateGameState is the one place that decides which buttons are usable, and it does
 * nothing while the window is busy, so a routine must lower the busy counter before calling it.
 */
#include "minigames/cardswheel/view/CardsWheelMinigame.h"

#include <string>

#include "assets/config/GameConfig.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "minigames/IMinigamesViewContext.h"
#include "minigames/cardswheel/CardsWheelActor.h"
#include "minigames/cardswheel/Roulette.h"
#include "minigames/cardswheel/view/CardsWheelButton.h"
#include "minigames/cardswheel/view/CardsWheelRewardView.h"
#include "minigames/cardswheel/view/CardsWheelRouletteView.h"
#include "minigames/varkowheel/view/WheelAnimators.h"
#include "popups/factory/PopUpFactory.h"
#include "services/ads/RewardVideoPlacement.h"
#include "services/ads/RewardedVideo.h"
#include "services/screentime/GameTimeMetric.h"
#include "services/screentime/ScreenTimeManager.h"
#include "widgets/WidgetContext.h"
#include "widgets/ads/AdsViewContext.h"
#include "widgets/effects/EffectSystem.h"
#include "widgets/items/ItemUnitView.h"

namespace Varko::CardsWheel {

using BrisenKovald::Enums::ItemType;
using BrisenKovald::Server::ItemOrBonus;
using BrisenKovald::Server::ItemUnit;
namespace Animators = VarkoWheel::View::Animators;

namespace {

Minigames::IMinigamesViewContext* Minigames() { return Minigames::InstalledMinigamesContextOrNull(); }

// Looked up afresh at each use, so the window keeps no actor pointer and every caller has to
// handle null.
CardsWheelActor* ActorOrNull() {
    auto* context = Minigames();
    return context != nullptr ? context->CardsWheelOrNull() : nullptr;
}

Framework::ScreenTimeManager* ScreenTimeOrNull() {
    auto* context = Minigames();
    return context != nullptr ? context->ScreenTimeOrNull() : nullptr;
}

void SwitchButton(const Engine::Ref<View::CardsWheelButton>& button, bool on) {
    auto* target = button.Get();
    if (target == nullptr) return;
    if (on) {
        target->Enable();
    } else {
        target->Disable();
    }
}

const char* Bool(bool value) { return value ? "True" : "False"; }

}  // namespace

// Copies the part references and sound ids only. The state of a running window, such as its
// subscriptions, pending reward and blocked bars, is left out, so a clone starts without them. The
// copied references still point at the source's parts until OnCloned remaps them.
CardsWheelMinigame::CardsWheelMinigame(const CardsWheelMinigame& other)
    : WheelWindow(other),
      rouletteView(other.rouletteView),
      infoLabel(other.infoLabel),
      rewardTitle(other.rewardTitle),
      rewardView(other.rewardView),
      pricePanelView(other.pricePanelView),
      priceView(other.priceView),
      advLabel(other.advLabel),
      collectButton(other.collectButton),
      spinPanelButton(other.spinPanelButton),
      spinButton(other.spinButton),
      diamondsShopButton(other.diamondsShopButton),
      coinsShopButton(other.coinsShopButton),
      winAudioId(other.winAudioId),
      flashAudioId(other.flashAudioId) {}

// Swaps each copied reference for its counterpart in the clone. A part missing from this list
// would leave the clone driving the template's object.
void CardsWheelMinigame::OnCloned(const Engine::CloneMap& map) {
    WheelWindow::OnCloned(map);
    rouletteView = map.Map(rouletteView);
    infoLabel = map.Map(infoLabel);
    rewardTitle = map.Map(rewardTitle);
    rewardView = map.Map(rewardView);
    pricePanelView = map.Map(pricePanelView);
    priceView = map.Map(priceView);
    advLabel = map.Map(advLabel);
    collectButton = map.Map(collectButton);
    spinPanelButton = map.Map(spinPanelButton);
    spinButton = map.Map(spinButton);
    diamondsShopButton = map.Map(diamondsShopButton);
    coinsShopButton = map.Map(coinsShopButton);
}

CardsWheelMinigame& CardsWheelMinigame::Show(Core::PopUpFactory& factory) {
    Core::PopUpFactory::LogShow("ShowCardsWheelPopup");
    Engine::GameObject& object = Core::PopUpFactory::Instantiate(Core::PopUpFactory::GetConfigTemplate(factory.GetGameConfig()->CardsWheel));
    return Core::PopUpFactory::Require<CardsWheelMinigame>(object);
}

bool CardsWheelMinigame::IsReward() const {
    const auto* strip = rewardView.Get();
    return strip != nullptr && strip->IsReward();
}

// Life cycle ----------------------------------------------------------------------------------

void CardsWheelMinigame::OnAddedToStage() {
    CardsWheelActor* actor = ActorOrNull();
    if (actor == nullptr) return;
    // The handlers capture a checked reference instead of this, so an event that arrives after the
    // window is gone is ignored.
    const Engine::Ref<CardsWheelMinigame> self(this);
    winId = actor->WinSectorChangedEvent.Subscribe([self](std::int32_t sector, const ItemOrBonus& reward) {
        if (auto* window = self.Get()) window->OnActorWinSectorChanged(sector, reward);
    });
    updateId = actor->UpdateEvent.Subscribe([self] {
        if (auto* window = self.Get()) window->UpdateGameState();
    });
    subscribed = true;
}

void CardsWheelMinigame::OnRemovedFromStage() {
    // Without a subscription the stored ids mean nothing, so there is nothing to undo.
    if (!subscribed) return;
    if (CardsWheelActor* actor = ActorOrNull()) {
        actor->WinSectorChangedEvent.Unsubscribe(winId);
        actor->UpdateEvent.Unsubscribe(updateId);
    }
    subscribed = false;
}

void CardsWheelMinigame::OnStart() {
    CountActiveMinigame();
    StartRoutine(StartRoutineBody());
    // Screen time starts counting only if the show really began.
    if (PlayShow()) {
        if (Framework::ScreenTimeManager* screenTime = ScreenTimeOrNull()) screenTime->EnterMetric(Framework::GameTimeMetric::cards_roulette);
    }
}

void CardsWheelMinigame::OnSuspend() {
    ReleaseActiveMinigame();
    if (Framework::ScreenTimeManager* screenTime = ScreenTimeOrNull()) screenTime->ExitMetric(Framework::GameTimeMetric::cards_roulette);
    // A spin cut short never reaches the collect step that normally releases the bars, so they are
    // released here as well. The call does nothing if they were not blocked.
    UnblockBars();
}

// Keeps every button off until the sectors are in place, then lets UpdateGameState switch on the
// ones that apply. Without a valid aspect the wheel keeps the sectors it was built with.
Engine::Routine CardsWheelMinigame::StartRoutineBody() {
    HideButtons();
    const CardsWheelActor* actor = ActorOrNull();
    auto* wheel = rouletteView.Get();
    if (actor != nullptr && actor->IsValidAspect() && wheel != nullptr && actor->GetRoulette() != nullptr) {
        wheel->SetSectors(*actor->GetRoulette());
    }
    UpdateGameState();
    co_return;
}

void CardsWheelMinigame::BlockBars() {
    // The flag keeps block and unblock calls to the effect system in pairs, so repeated calls to
    // either method reach it once.
    if (isBarBlocked) return;
    Engine::Log::Info("[CardsWheelMinigame]  EffectSystem.BlockBars");
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) effects->BlockBars();
    isBarBlocked = true;
}

void CardsWheelMinigame::UnblockBars() {
    if (!isBarBlocked) return;
    Engine::Log::Info("[CardsWheelMinigame]  EffectSystem.UnblockBars");
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) effects->UnblockBars();
    isBarBlocked = false;
}

// Buttons -------------------------------------------------------------------------------------

void CardsWheelMinigame::HideButtons() {
    for (const auto* button : {&collectButton, &watchAdButton, &freeSpinButton, &closeButton, &diamondsShopButton, &coinsShopButton}) {
        SetInteractable(*button, false);
    }
    SwitchButton(spinPanelButton, false);
    SwitchButton(spinButton, false);
}

// Brings titles, prices and buttons in line with the actor's state and the prizes on the strip. It
// runs at start, on each item update, after an advert that was not watched and at the end of the
// spin and collect routines. An update that arrives during a spin is skipped here and caught up by
// the call at the routine's end.
void CardsWheelMinigame::UpdateGameState() {
    if (IsBusy()) return;
    const CardsWheelActor* actor = ActorOrNull();
    const bool reward = IsReward();
    Animators::SetBool(rewardTitle, "Visibility", reward);
    // The item has gone while prizes still lie on the strip: there is no wheel to return to, so
    // they are collected and the window closes by itself.
    if (reward && (actor == nullptr || !actor->IsValidAspect())) {
        StartRoutine(CollectAndExit());
        return;
    }
    Animators::SetBool(infoLabel, "Visibility", !reward);
    const std::int32_t advCost = actor != nullptr ? actor->AdvCost() : 0;
    // The count appears only from two upwards: 3 shows "3", while 1 and 0 leave the label empty.
    if (auto* label = advLabel.Get()) label->SetText(advCost >= 2 ? std::to_string(advCost) : std::string());
    const ItemUnit cost = actor != nullptr ? actor->Cost() : ItemUnit::EMPTY;
    for (const auto* price : {&pricePanelView, &priceView}) {
        if (auto* view = price->Get()) {
            view->SetItemPackedType(cost.PackedType());
            view->SetItemCount(cost.Num());
        }
    }
    const bool busy = IsBusy();
    // At most one way to spin is offered at a time. With a free spin, only the free button is on.
    // Without one, 2 adverts left turns on the advert and panel buttons, and 0 left turns on the
    // plain spin button. A prize on the strip switches all of these off and leaves only
    // collecting.
    const bool free = actor != nullptr && actor->CanRoll();
    const bool adverts = advCost > 0;
    SetInteractable(closeButton, !reward && !busy);
    SetInteractable(diamondsShopButton, !reward && !busy);
    SetInteractable(coinsShopButton, !reward && !busy);
    SetInteractable(collectButton, reward && !busy);
    SetInteractable(watchAdButton, !free && !busy && !reward && adverts);
    SwitchButton(spinPanelButton, !free && !busy && !reward && adverts);
    SwitchButton(spinButton, !busy && !reward && !free && !adverts);
    SetInteractable(freeSpinButton, free && !busy && !reward);
}

void CardsWheelMinigame::OnButtonSpin() {
    const CardsWheelActor* actor = ActorOrNull();
    Engine::Log::InfoF("[CardsWheelMinigame] [OnButtonSpin] IsBusy={0} CanRoll={1}", Bool(IsBusy()), Bool(actor != nullptr && actor->CanRoll()));
    // Checked again at the press, because the item may have changed since the button was switched
    // on; a free spin is not taken through the paid button.
    if (actor != nullptr && !actor->CanRoll()) Spin(false);
}

void CardsWheelMinigame::OnButtonFreeSpin() {
    const CardsWheelActor* actor = ActorOrNull();
    Engine::Log::InfoF("[CardsWheelMinigame] [OnButtonFreeSpin] IsBusy={0} CanRoll={1}", Bool(IsBusy()),
                       Bool(actor != nullptr && actor->CanRoll()));
    if (actor != nullptr && actor->CanRoll()) Spin(true);
}

void CardsWheelMinigame::Spin(bool free) {
    CardsWheelActor* actor = ActorOrNull();
    if (actor == nullptr) return;
    // The price is saved before the request, since an item update may change it before the win
    // arrives. The free flag is kept for the same reason: by then CanRoll may have changed.
    prevCost = actor->Cost();
    freeSpin = free;
    actor->Roll();
}

// Switches the buttons off while the advert runs. The callback may come after the window is gone,
// so it checks its reference first. A watched advert is reported to the server; one broken off
// only restores the buttons.
void CardsWheelMinigame::OnWatchAd() {
    HideButtons();
    auto* ads = Ads::AdsContextOrNull();
    Ads::RewardedVideo* video = ads != nullptr ? ads->RewardedVideoOrNull() : nullptr;
    const bool started = video != nullptr &&
                         video->ShowRewardedVideo(Ads::RewardVideoPlacement::CardsWheel, [self = Engine::Ref<CardsWheelMinigame>(this)](bool watched) {
                             auto* window = self.Get();
                             if (window == nullptr) return;
                             if (watched) {
                                 window->AdWatched();
                             } else {
                                 window->UpdateGameState();
                             }
                         });
    // An advert that never started was not watched: nothing goes to the server.
    if (!started) UpdateGameState();
}

void CardsWheelMinigame::AdWatched() {
    CardsWheelActor* actor = ActorOrNull();
    Engine::Log::InfoF("[CardsWheelMinigame] [AdWatched] IsBusy={0} WaitAd={1} CanRoll={2}", Bool(IsBusy()),
                       Bool(actor != nullptr && actor->WaitAd()), Bool(actor != nullptr && actor->CanRoll()));
    // The buttons stay off after the report; the item update that answers it brings them back
    // through UpdateGameState.
    HideButtons();
    if (actor != nullptr && actor->IsValidAspect()) actor->AdWatched();
}

void CardsWheelMinigame::OnButtonCollect() { StartRoutine(CollectRoutine()); }

void CardsWheelMinigame::OnButtonClose() {
    // Prizes on the strip must be collected before the window can be closed by hand.
    if (IsBusy() || IsReward()) return;
    HideButtons();
    StartRoutine(HideAndDestroy());
}

// Spin and collect ----------------------------------------------------------------------------

void CardsWheelMinigame::OnActorWinSectorChanged(std::int32_t sectorId, const ItemOrBonus& reward) {
    // Stored in members because RotateRoutine reads them after it has been suspended.
    currentWinSectorId = sectorId;
    currentReward = reward;
    if (auto* wheel = rouletteView.Get()) wheel->SetEndSector(sectorId);
    if (!freeSpin) {
        const CardsWheelActor* actor = ActorOrNull();
        // Prefers the price saved at the press; the actor's current price is the fallback when
        // none was saved.
        const ItemUnit price = !prevCost.IsEmpty() ? prevCost : actor != nullptr ? actor->Cost() : ItemUnit::EMPTY;
        if (price.ItemType() == ItemType::diamonds || price.ItemType() == ItemType::coins) {
            if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) {
                // Shows the payment as a falling counter: a price of 50 diamonds is passed as -50.
                // Prices in other item types, and free spins, show none.
                effects->AnimateCounter(price.ItemType(), -price.Num(), -1);
            }
        }
    }
    // Cleared after use, so the next win cannot charge this spin's price or pass as free.
    prevCost = ItemUnit::EMPTY;
    freeSpin = false;
    HideButtons();
    Animators::SetBool(infoLabel, "Visibility", false);
    StartRoutine(RotateRoutine());
}

// Plays one win from start to finish: the wheel turns to the winning sector, the sector bubbles,
// and the prize joins the strip. The window can be destroyed during any wait, so its reference is
// checked after each one before a member is touched. The bars stay blocked when it ends, because
// the prize is still waiting to be collected.
Engine::Routine CardsWheelMinigame::RotateRoutine() {
    const Engine::Ref<CardsWheelMinigame> self(this);
    ++busyCounter;
    BlockBars();
    const Engine::Ref<View::CardsWheelRouletteView> wheel(rouletteView);
    if (wheel.Get() != nullptr) {
        Engine::Routine rotate = wheel->RotateAsync(currentWinSectorId);
        co_await std::move(rotate);
        if (self.Get() == nullptr || wheel.Get() == nullptr) co_return;
        PlaySound(winAudioId);
        Engine::Routine bubble = wheel->BubbleSectorAsync(currentWinSectorId);
        co_await std::move(bubble);
        if (self.Get() == nullptr) co_return;
    }
    Animators::SetBool(rewardTitle, "Visibility", true);
    View::CardsWheelRewardView* strip = rewardView.Get();
    // An empty reward adds nothing to the strip, so the flash sound is skipped too.
    if (strip != nullptr && !currentReward.IsEmpty()) {
        PlaySound(flashAudioId);
        Engine::Routine add = strip->AddItemAsync(currentReward);
        co_await std::move(add);
        if (self.Get() == nullptr) co_return;
    }
    // Must come before the update, which would return at once while this routine still counts as
    // busy.
    DecrementBusyCounter();
    UpdateGameState();
}

// Empties the strip and makes the wheel ready for the next spin. The buttons go off first so that
// a second press cannot start another flight.
Engine::Routine CardsWheelMinigame::CollectRoutine() {
    const Engine::Ref<CardsWheelMinigame> self(this);
    HideButtons();
    Animators::SetBool(rewardTitle, "Visibility", false);
    if (auto* wheel = rouletteView.Get()) wheel->ResetSelector();
    ++busyCounter;
    const Engine::Ref<View::CardsWheelRewardView> strip(rewardView);
    if (strip.Get() != nullptr) {
        Engine::Routine flight = strip->FlightAsync();
        co_await std::move(flight);
        if (self.Get() == nullptr) co_return;
    }
    DecrementBusyCounter();
    const CardsWheelActor* actor = ActorOrNull();
    auto* wheel = rouletteView.Get();
    // New sectors are drawn only now: item updates that came during the spin refreshed the buttons
    // at most, so the old prizes stayed on the wheel until they were collected.
    if (wheel != nullptr && actor != nullptr && actor->GetRoulette() != nullptr) wheel->ChangeSectors(*actor->GetRoulette());
    UnblockBars();
    UpdateGameState();
}

// Collects the remaining prizes and then closes. Its own busy count spans both steps: from 0 it
// goes to 1, CollectRoutine raises it to 2 and lowers it to 1, so the update at the end of that
// routine still sees a busy window and neither switches buttons on nor starts this exit again.
Engine::Routine CardsWheelMinigame::CollectAndExit() {
    const Engine::Ref<CardsWheelMinigame> self(this);
    ++busyCounter;
    Engine::Routine collect = CollectRoutine();
    co_await std::move(collect);
    if (self.Get() == nullptr) co_return;
    Engine::Routine close = HideAndDestroy();
    co_await std::move(close);
    // Closing normally destroys the window, so the counter is touched only if it is still there.
    if (self.Get() != nullptr) DecrementBusyCounter();
}

}  // namespace Varko::CardsWheel
