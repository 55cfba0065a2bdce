/*
 * Runs the jackpot wheel window as a small state machine: Idle, WaitAnswer after a spin is
 * requested, Stopping while the wheel turns to the answered sector, then Idle again. TrySpin makes
 * the request, OnPlayNotification takes the answer and RotateRoulette plays it out, starting the
 * next spin itself when auto-spin is on. The jackpot is held by item id and looked up on each use,
 * since its item can vanish at any moment. Events are subscribed in OnEnable and released in
 * OnDisable. The rest keeps the counter, buttons and extra-spin overlay in step with the jackpot.
 */
#include "slot/jackpot/views/JackpotMinigame.h"

#include <algorithm>
#include <memory>
#include <string>

#include "assets/config/ConfigManager.h"
#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "core/counters/Counters.h"
#include "core/features/IShop.h"
#include "core/views/framework/IViewContext.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "popups/context/GameLinks.h"
#include "services/ads/RewardVideoPlacement.h"
#include "services/audio/AudioController.h"
#include "widgets/WidgetContext.h"
#include "services/ads/RewardedVideo.h"
#include "slot/jackpot/JackpotAspect.h"
#include "slot/jackpot/JackpotRoulette.h"
#include "slot/jackpot/JackpotTypes.h"
#include "slot/jackpot/PersonalJackpot.h"
#include "slot/jackpot/views/JackpotRewardView.h"
#include "slot/jackpot/views/JackpotRouletteView.h"
#include "slot/jackpot/views/JackpotViewContext.h"
#include "slot/reels/RollButton.h"
#include "widgets/items/ItemOrBonusView.h"

namespace Varko::Jackpot {

namespace {

using Framework::TextFormatItem;

// Null when there is no view context, so callers must check before counting.
Core::Counters* CountersOrNull() {
    Framework::IViewContext* context = Framework::GameBehaviour::ContextOrNull();
    return context != nullptr ? context->CountersOrNull() : nullptr;
}

}  // namespace

// Copies the scene refs alone. The jackpot id, spin state, subscription ids and the animation flag
// describe one running window and are not carried over.
JackpotMinigame::JackpotMinigame(const JackpotMinigame& other)
    : WindowBaseView(other),
      infoAnimator(other.infoAnimator),
      spinMoreOverlay(other.spinMoreOverlay),
      rouletteView(other.rouletteView),
      touchBlocker(other.touchBlocker),
      rewardView(other.rewardView),
      maxRewardView(other.maxRewardView),
      spinCounter(other.spinCounter),
      headerInfo(other.headerInfo),
      addonSpinPrice(other.addonSpinPrice),
      addonSpinCount(other.addonSpinCount),
      spinButton(other.spinButton) {}

// Moves every ref taken by the copy constructor over to the clone's own objects. A ref added there
// needs a line here too, or the clone would go on using the source's object.
void JackpotMinigame::OnCloned(const Engine::CloneMap& map) {
    WindowBaseView::OnCloned(map);
    infoAnimator = map.Map(infoAnimator);
    spinMoreOverlay = map.Map(spinMoreOverlay);
    rouletteView = map.Map(rouletteView);
    touchBlocker = map.Map(touchBlocker);
    rewardView = map.Map(rewardView);
    maxRewardView = map.Map(maxRewardView);
    spinCounter = map.Map(spinCounter);
    headerInfo = map.Map(headerInfo);
    addonSpinPrice = map.Map(addonSpinPrice);
    addonSpinCount = map.Map(addonSpinCount);
    spinButton = map.Map(spinButton);
}

// Call before Start to choose the jackpot, because Start picks the nearest active one only when no
// id is set. Just the id is kept, never the pointer.
void JackpotMinigame::Init(const JackpotAspect* ja) { jackpotId = PersonalJackpot::ItemIdOf(ja); }

// Despite the name, this checks only that the jackpot still exists. Callers that need it active
// test Active() themselves. The context's controller serves until Start has stored one.
JackpotAspect* JackpotMinigame::CurrentActiveJackpot() const {
    PersonalJackpot* jackpots = controller != nullptr ? controller : JackpotControllerOrNull();
    return jackpotId && jackpots != nullptr ? jackpots->FindJackpotOrNull(*jackpotId) : nullptr;
}

// Reads 0 once the jackpot is gone, as SpinsCurrent does.
std::int32_t JackpotMinigame::SpinsTotal() const {
    const JackpotAspect* jp = CurrentActiveJackpot();
    return jp != nullptr ? jp->RollsMax() : 0;
}
std::int32_t JackpotMinigame::SpinsCurrent() const {
    const JackpotAspect* jp = CurrentActiveJackpot();
    return jp != nullptr ? jp->Rolls() : 0;
}

void JackpotMinigame::Start() {
    Engine::Log::Info("[JackpotMinigame] START ");
    baseAnimator = GetGameObject().GetComponent<Engine::Animator>();
    IJackpotViewContext* context = JackpotContextOrNull();
    controller = context != nullptr ? context->JackpotControllerOrNull() : nullptr;
    stylesConfig = JackpotStylesOrNull();
    // A jackpot chosen through Init wins over this default. With none active the id stays empty
    // and the next check destroys the window.
    if (!jackpotId && controller != nullptr) Init(controller->NearestActiveJackpotOrNull());
    JackpotAspect* currentActiveJackpot = CurrentActiveJackpot();
    if (currentActiveJackpot == nullptr) {
        Engine::Log::Error("[JackpotMinigame] no such nearest activeaspect ");
        Engine::Object::Destroy(&GetGameObject());
        return;
    }
    // An explicitly chosen jackpot may have stopped being active by now, so this is tested apart
    // from its existence.
    if (!currentActiveJackpot->Active()) {
        Engine::Log::Error("[JackpotMinigame] !currentActiveJackpot.Active ");
        Engine::Object::Destroy(&GetGameObject());
        return;
    }
    // The sectors and prizes shown come from this roulette, and OnPlayNotification later reads the
    // won prize from it. Without it the window cannot work and is destroyed.
    CurrentRouletteOrNull = controller->GetJackpotRoulette(currentActiveJackpot->JackpotType(), currentActiveJackpot->RouletteIndex());
    if (CurrentRouletteOrNull == nullptr) {
        Engine::Log::ErrorF("[JackpotMinigame] no info for {0} index{1} ", currentActiveJackpot->JackpotType(),
                            currentActiveJackpot->RouletteIndex());
        Engine::Object::Destroy(&GetGameObject());
        return;
    }
    if (JackpotRouletteView* wheel = rouletteView.Get()) wheel->SetSectors(CurrentRouletteOrNull->Sectors);
    const JackpotStyleDesc* style = stylesConfig ? stylesConfig->FindStyleOrNull(currentActiveJackpot->VisualStyle()) : nullptr;
    // A missing style is logged but does not stop the window. Only the header text and the style's
    // animation are left out.
    if (style == nullptr) Engine::Log::Error("[JackpotMinigame] no style in jackpotTypes for  " + currentActiveJackpot->VisualStyle());
    if (Framework::Inventory::ItemOrBonusView* maxReward = maxRewardView.Get()) {
        maxReward->SetItemOrBonus(std::make_shared<const ItemOrBonus>(CurrentRouletteOrNull->GetMaxReward(currentActiveJackpot->RollsMaxBase())));
    }
    if (style != nullptr) {
        if (auto* header = headerInfo.Get()) header->SetFormatItem(TextFormatItem::FromTextId("text", style->nameId));
        if (auto* animator = infoAnimator.Get(); animator != nullptr && animator->HasParameter(style->animatorId)) {
            animator->SetTrigger(style->animatorId);
        }
    }
    // Paints the counter once by hand, as no update event need arrive before the first spin. It
    // also records the spin total that later updates are compared with.
    OnAspectUpdate(*currentActiveJackpot);
    UpdateButtons();
    WindowBaseView::Start();
}

// The handlers capture this window, so each subscription needs its match in OnDisable. The
// jackpots come from the context rather than from `controller`, which is not filled until Start.
void JackpotMinigame::OnEnable() {
    if (Bandit::RollButton* button = spinButton.Get()) {
        fastId = button->fastClick.Subscribe([this] { OnFastClick(); });
        longId = button->longClick.Subscribe([this] { OnLongClick(); });
    }
    IJackpotViewContext* context = JackpotContextOrNull();
    if (PersonalJackpot* jackpots = context != nullptr ? context->JackpotControllerOrNull() : nullptr) {
        playId = jackpots->evPlayNotification.Subscribe([this](std::int32_t sector) { OnPlayNotification(sector); });
        updateId = jackpots->evUpdate.Subscribe([this](JackpotAspect& jp) { OnAspectUpdate(jp); });
    }
    if (Engine::Event<>* lost = context != nullptr ? context->ConnectionLostOrNull() : nullptr) {
        // Without this, a spin sent just before the link dropped would leave the window in
        // WaitAnswer with the touch blocker up.
        lostId = lost->Subscribe([this] { EndWaitAnswer("the link dropped"); });
    }
}

void JackpotMinigame::OnDisable() {
    if (Bandit::RollButton* button = spinButton.Get()) {
        button->fastClick.Unsubscribe(fastId);
        button->longClick.Unsubscribe(longId);
    }
    IJackpotViewContext* context = JackpotContextOrNull();
    if (PersonalJackpot* jackpots = context != nullptr ? context->JackpotControllerOrNull() : nullptr) {
        jackpots->evPlayNotification.Unsubscribe(playId);
        jackpots->evUpdate.Unsubscribe(updateId);
    }
    if (Engine::Event<>* lost = context != nullptr ? context->ConnectionLostOrNull() : nullptr) lost->Unsubscribe(lostId);
    // Clearing the ids keeps a finished subscription from being mistaken for a live one.
    fastId = longId = playId = updateId = lostId = 0;
}

void JackpotMinigame::OnDestroy() {
    // A window closed while its wheel turns gives the important animation back.
    SetImportantAnimation(false);
    WindowBaseView::OnDestroy();
}

// Keeps this window's share of the global counter at 0 or 1. RotateRoulette and OnDestroy may both
// pass false, yet only the first decrements. If the counters are missing the flag stays as it was,
// so it records only changes really made.
void JackpotMinigame::SetImportantAnimation(bool on) {
    if (on == countingAnimation) return;
    Core::Counters* counters = CountersOrNull();
    if (counters == nullptr) return;
    if (on) {
        counters->Increment(Core::CounterID::NumImportantAnimations, 1);
    } else {
        counters->Decrement(Core::CounterID::NumImportantAnimations, 1);
    }
    countingAnimation = on;
}

void JackpotMinigame::Update() {
    // The jackpot's item may go while the answer is awaited: its spin will never be answered.
    if (state == State::WaitAnswer && CurrentActiveJackpot() == nullptr) EndWaitAnswer("the jackpot is gone");
}

// Abandons an unanswered spin. The connection event can come in any state, so outside WaitAnswer
// nothing happens and a turning wheel is left to finish. Auto-spin is stopped too, so the player
// has to start again.
void JackpotMinigame::EndWaitAnswer(const char* why) {
    if (state != State::WaitAnswer) return;
    Engine::Log::Warning(std::string("[JackpotMinigame] [WaitAnswer] ended: ") + why);
    state = State::Idle;
    if (Engine::GameObject* blocker = touchBlocker.Get()) blocker->SetActive(false);
    StopAutoSpin();
    UpdateButtons();
}

void JackpotMinigame::OnAspectUpdate(JackpotAspect& jackpot) {
    // The update event covers all jackpots, so those with another id are dropped, as are updates
    // that come while the window is hiding.
    if (!jackpotId || PersonalJackpot::ItemIdOf(&jackpot) != jackpotId || Hiding()) return;
    // The bubble plays when the total changes, say from 5 to 8 after spins were added. The test
    // for a positive previous total keeps it from playing when there was nothing to compare with.
    if (prevTotalVal > 0 && jackpot.RollsMax() != prevTotalVal) {
        if (Engine::Animator* animator = infoAnimator.Get(); animator != nullptr && animator->HasState(0, "SpinsBubble")) {
            animator->Play("SpinsBubble");
        }
    }
    prevTotalVal = jackpot.RollsMax();
    if (auto* counter = spinCounter.Get()) {
        // A spin counter never shows a negative count.
        const std::int32_t left = std::max(0, jackpot.RollsMax() - jackpot.Rolls());
        counter->SetFormatItem(TextFormatItem::FromRawText("text", std::to_string(left) + "/" + std::to_string(jackpot.RollsMax())));
    }
    // During a spin the buttons wait, so they do not give away the new state before the wheel has
    // stopped. RotateRoulette refreshes them at its end.
    if (state == State::Idle) UpdateButtons();
}

// The two flags are independent: with 5 of 5 spins used, "claim" is set, and "canAddSpins" may be
// set beside it. If the jackpot is gone the animator keeps its last values.
void JackpotMinigame::UpdateButtons() {
    Engine::Log::Info("[JackpotMinigame] UpdateButtons ");
    const JackpotAspect* jp = CurrentActiveJackpot();
    Engine::Animator* animator = baseAnimator.Get();
    if (jp == nullptr || animator == nullptr) return;
    animator->SetBool("claim", jp->Active() && jp->Rolls() >= jp->RollsMax());
    animator->SetBool("canAddSpins", jp->Active() && jp->CanAddRolls());
}

void JackpotMinigame::OnFastClick() {
    // While auto-spin is on, a short press only switches it off. A spin already under way still
    // runs to its end.
    if (spinButtonLongSwitchedOn) {
        StopAutoSpin();
        return;
    }
    if (state != State::Idle) return;
    TrySpin();
    if (Core::GameLinks::startVibrationPattern) Core::GameLinks::startVibrationPattern("SoftImpact");
}

// Auto-spin can be switched on in the middle of a spin. No request is made then, and
// RotateRoulette sees the flag when the wheel stops and goes on from there.
void JackpotMinigame::OnLongClick() {
    if (spinButtonLongSwitchedOn) return;
    spinButtonLongSwitchedOn = true;
    if (Bandit::RollButton* button = spinButton.Get()) button->SetLongSwitchedOn();
    if (state == State::Idle) TrySpin();
}

// Returns early when auto-spin is off, so callers need not check and the button is told only of a
// real change.
void JackpotMinigame::StopAutoSpin() {
    if (!spinButtonLongSwitchedOn) return;
    spinButtonLongSwitchedOn = false;
    if (Bandit::RollButton* button = spinButton.Get()) button->SetLongSwitchedOff();
}

// The blocker is up while a spin runs, so a tap on it ends auto-spin after the current turn.
void JackpotMinigame::OnTouchBlockerClick() { StopAutoSpin(); }

void JackpotMinigame::TrySpin() {
    if (state != State::Idle) return;
    JackpotAspect* jp = CurrentActiveJackpot();
    if (jp != nullptr && jp->Active() && jp->Rolls() != jp->RollsMax()) {
        // The state changes before Roll, because OnPlayNotification ignores any answer that comes
        // outside WaitAnswer.
        state = State::WaitAnswer;
        jp->Roll();
        if (Engine::GameObject* blocker = touchBlocker.Get()) blocker->SetActive(true);
        Engine::Log::Info("[JackpotMinigame]TrySpin");
        return;
    }
    // When no spin can start, auto-spin must not stay on. A long press with every spin used
    // therefore switches it on and straight off again.
    StopAutoSpin();
}

void JackpotMinigame::OnPlayNotification(std::int32_t sectorNum) {
    // The event carries only a sector, not a jackpot, so waiting for an answer is what ties it to
    // this window. A second notice for the same spin finds Stopping and is dropped.
    if (state != State::WaitAnswer) return;
    const ItemOrBonus* prize = CurrentRouletteOrNull != nullptr ? (*CurrentRouletteOrNull)[sectorNum] : nullptr;
    // The prize is copied so that it can be handed to the tray after the wheel has stopped. An
    // unknown sector clears it, which also keeps the previous spin's prize from being added again.
    currentPrizeOrNull = prize != nullptr ? std::optional<ItemOrBonus>(*prize) : std::nullopt;
    // A sector outside the roulette wins nothing the tray could show.
    if (prize == nullptr) Engine::Log::ErrorF("[JackpotMinigame] [OnPlayNotification] sector {0} is not on the roulette", sectorNum);
    state = State::Stopping;
    winSectorId = sectorNum;
    StartRoutine(RotateRoulette(sectorNum));
}

// Turns the wheel, plays the win, then returns the window to Idle. The window may be destroyed
// during either wait, so `self` is tested after each one before any member is touched.
Engine::Routine JackpotMinigame::RotateRoulette(std::int32_t theWinSectorId) {
    SetImportantAnimation(true);
    winSectorId = theWinSectorId;
    const Engine::Ref<JackpotMinigame> self(this);
    if (JackpotRouletteView* wheel = rouletteView.Get()) {
        // The routine is started on the wheel itself, and this one resumes when it ends. Without a
        // wheel the step is skipped and the prize is still given.
        auto wait = Engine::WaitForRoutine(wheel->StartRoutine(wheel->RotateAsync(theWinSectorId)));
        co_await wait;
    }
    if (self.Get() == nullptr) co_return;
    if (Audio::AudioController* audio = Framework::Widgets::AudioOrNull()) audio->Play(Audio::AudioType::Sfx, "VarkoWheelSectorWin");
    if (JackpotRouletteView* wheel = rouletteView.Get()) {
        auto wait = Engine::WaitForRoutine(wheel->StartRoutine(wheel->WinSectorAsync(winSectorId)));
        co_await wait;
    }
    if (self.Get() == nullptr) co_return;
    // Idle must be set before the calls below, since TrySpin refuses to start in any other state.
    state = State::Idle;
    SetImportantAnimation(false);
    if (Engine::GameObject* blocker = touchBlocker.Get()) blocker->SetActive(false);
    if (JackpotRewardView* tray = rewardView.Get(); tray != nullptr && currentPrizeOrNull) tray->AddItem(*currentPrizeOrNull, 0.7F);
    UpdateButtons();
    const JackpotAspect* jp = CurrentActiveJackpot();
    // After the last spin, say 5 of 5, auto-spin ends here and the player may be offered more.
    if (jp != nullptr && jp->Rolls() >= jp->RollsMax()) {
        StopAutoSpin();
        if (jp->CanAddRolls() || jp->CanAddByAd() > 0) ShowInfoAboutMoreSpins();
    }
    // Comes last, when prize and buttons are up to date. TrySpin puts the blocker back up for the
    // next turn.
    if (spinButtonLongSwitchedOn) TrySpin();
}

// Offers more spins, by advert while any are left that way, otherwise by purchase. With nothing to
// add, or no lot to sell, it returns before the overlay is shown.
void JackpotMinigame::ShowInfoAboutMoreSpins() {
    Engine::Log::Info("[JackpotMinigame] ShowInfoAboutMoreSpins  ");
    const JackpotAspect* jp = CurrentActiveJackpot();
    if (jp == nullptr || !jp->CanAddRolls()) return;
    if (jp->CanAddByAd() > 0) {
        if (auto* count = addonSpinCount.Get()) count->SetFormatItem(TextFormatItem::FromRawText("count", std::to_string(jp->CanAddByAd())));
    } else {
        IJackpotViewContext* context = JackpotContextOrNull();
        Features::IShop* shop = context != nullptr ? context->JackpotShopOrNull() : nullptr;
        const Features::IShopLot* lot = jp->GetPurchaseLotOrNull(shop);
        if (lot == nullptr) return;
        if (auto* count = addonSpinCount.Get()) {
            count->SetFormatItem(TextFormatItem::FromRawText("count", std::to_string(jp->GetRollsFromLot(*lot))));
        }
        if (auto* price = addonSpinPrice.Get()) price->SetText(lot->InAppPriceString());
    }
    if (Engine::Animator* overlay = spinMoreOverlay.Get()) {
        // Uses the same test as the branch above, so the overlay's mode agrees with the label just
        // filled.
        overlay->SetBool("ads", jp->CanAddByAd() > 0);
        overlay->Play("show");
    }
}

void JackpotMinigame::BuySpinsBottomButton() { ShowInfoAboutMoreSpins(); }

void JackpotMinigame::BuySpinsBottomButtonClose() {
    if (Engine::Animator* overlay = spinMoreOverlay.Get()) overlay->Play("hide");
}

void JackpotMinigame::AdditionalSpinsForAds() {
    Engine::Log::Info("[JackpotMinigame] AdditionalSpinsForAds  ");
    IJackpotViewContext* context = JackpotContextOrNull();
    Ads::RewardedVideo* video = context != nullptr ? context->RewardedVideoOrNull() : nullptr;
    if (video == nullptr) return;
    const Engine::Ref<JackpotMinigame> self(this);
    // The window's own jackpot, found again by its item id: the window (and its pointer) may be
    // gone by the advert's end, and another jackpot may share its type.
    video->ShowRewardedVideo(Ads::RewardVideoPlacement::JackpotSpins, [self, id = jackpotId](bool watched) {
        Engine::Log::InfoF("[JackpotMinigame] ConfirmAdvWasShown {0} ", watched ? "True" : "False");
        // The spins are credited before the window is looked at, so a player who watched to the
        // end gets them even if the window has closed.
        if (watched && id) {
            PersonalJackpot* jackpots = JackpotControllerOrNull();
            if (JackpotAspect* jp = jackpots != nullptr ? jackpots->FindJackpotOrNull(*id) : nullptr) jp->AdvWatched();
        }
        JackpotMinigame* window = self.Get();
        if (window == nullptr) {
            Engine::Log::Error("[JackpotMinigame] AdsWasShown but disconnected or crashed ");
            return;
        }
        // An advert that was not watched through leaves the overlay open, so the offer can be
        // taken again.
        if (Engine::Animator* overlay = window->spinMoreOverlay.Get(); overlay != nullptr && watched) overlay->Play("hide");
    });
}

void JackpotMinigame::AdditionalSpinsForMoney() {
    Engine::Log::Info("[JackpotMinigame] AdditionalSpinsForMoney  ");
    // The overlay is hidden first, whether or not a lot is found. The lot is looked up anew rather
    // than kept from when the offer was shown.
    if (Engine::Animator* overlay = spinMoreOverlay.Get()) overlay->Play("hide");
    IJackpotViewContext* context = JackpotContextOrNull();
    Features::IShop* shop = context != nullptr ? context->JackpotShopOrNull() : nullptr;
    const JackpotAspect* jp = CurrentActiveJackpot();
    const Features::IShopLot* lot = jp != nullptr ? jp->GetPurchaseLotOrNull(shop) : nullptr;
    if (shop != nullptr && lot != nullptr) shop->BuyInApp(*lot, {});
}

void JackpotMinigame::OnClaimClick() {
    // No claim is taken during a spin, so Finish is not called while an answer is awaited or the
    // wheel is turning. If the jackpot is already gone the window simply closes.
    if (state != State::Idle) return;
    if (JackpotAspect* jp = CurrentActiveJackpot()) jp->Finish();
    Close();
}

void JackpotMinigame::Close() {
    HideAndDestroy();
    // Prizes gathered in the tray fly off as the window closes. An empty tray has nothing to send.
    if (JackpotRewardView* tray = rewardView.Get(); tray != nullptr && !tray->IsEmpty()) tray->FlyBonus();
}

}  // namespace Varko::Jackpot
