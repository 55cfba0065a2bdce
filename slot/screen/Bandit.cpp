/*
 * Runs the main slot screen: it sends spins, shows their results and carries auto-spin from one
 * spin to the next. OnAddedToStage subscribes to the manager, the events and the child widgets,
 * and OnRemovedFromStage gives back subscriptions and holds. A spin goes from TrySpin to the
 * manager, returns through OnBanditResult and is played out by OnSpinAnswer, which ends in
 * ContinueAutoSpin and perhaps the next TrySpin. The flag isSpinning, the touch blocker and the
 * holds must be set and released in step, or the screen stays locked.
 */
#include "slot/screen/Bandit.h"

#include <algorithm>

#include "core/counters/Counters.h"
#include "core/features/IMiniTournament.h"
#include "core/features/IOfferTrigger.h"
#include "core/features/IPersonalEvents.h"
#include "core/views/framework/IViewContext.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "popups/context/GameLinks.h"
#include "server/items/ItemUnit.h"
#include "services/ads/InterstitialPlacement.h"
#include "services/screentime/GameTimeMetric.h"
#include "services/screentime/ScreenTimeManager.h"
#include "slot/bets/BanditBetController.h"
#include "slot/bets/BetButton.h"
#include "slot/bets/BetInfoView.h"
#include "slot/bets/CoinsCounter.h"
#include "slot/bets/RaidTargetView.h"
#include "slot/bonuses/BonusHolder.h"
#include "slot/bonusslots/ExtraSlotPopupQueue.h"
#include "slot/effects/EnergyEffectController.h"
#include "slot/machine/BanditManager.h"
#include "slot/machine/BanditViewContext.h"
#include "core/features/BanditWinInfo.h"
#include "slot/reels/BanditSymbols.h"
#include "slot/reels/RollButton.h"
#include "slot/reels/SlotMachine.h"
#include "slot/screen/BanditWinDisplay.h"
#include "slot/screen/SlotScreenHolds.h"

namespace Varko::Bandit {

namespace {

using BrisenKovald::Enums::BanditSlot;
using Core::CounterID;

// Either step may be missing, so callers have to test the result for null.
Core::Counters* CountersOrNull() {
    Framework::IViewContext* view = Framework::GameBehaviour::ContextOrNull();
    return view != nullptr ? view->CountersOrNull() : nullptr;
}

}  // namespace

// winInfo starts as an empty object because OnSpinAnswer dereferences it without a test.
Bandit::Bandit() : winInfo(std::make_shared<BanditWinInfo>()) {}
Bandit::~Bandit() = default;

// Only the fields listed here are taken over. Widget references, subscription ids and spin state
// are left out: Awake finds the widgets again and OnAddedToStage subscribes afresh. winInfo gets
// an object of its own instead of sharing the source's.
Bandit::Bandit(const Bandit& other)
    : SlotScreenBase(other),
      IBonusSlotReels(other),
      slotSpritesOverride(other.slotSpritesOverride),
      winAnimationsOverride(other.winAnimationsOverride),
      timeToIdle(other.timeToIdle),
      banditConfig(other.banditConfig),
      banditSlotsConfig(other.banditSlotsConfig),
      centerEffectContainer(other.centerEffectContainer),
      touchBlocker(other.touchBlocker),
      betButtonContainer(other.betButtonContainer),
      bonusBar(other.bonusBar),
      tapToSpinHintArrow(other.tapToSpinHintArrow),
      autoSpinHintArrow(other.autoSpinHintArrow),
      noEnergyHintArrow(other.noEnergyHintArrow),
      jackpotHintArrow(other.jackpotHintArrow),
      banditHintPopupTemplate(other.banditHintPopupTemplate),
      attackHintPopupTemplate(other.attackHintPopupTemplate),
      raidHintPopupTemplate(other.raidHintPopupTemplate),
      collectHintPopupTemplate(other.collectHintPopupTemplate),
      energyHintPopupTemplate(other.energyHintPopupTemplate),
      shieldHintPopupTemplate(other.shieldHintPopupTemplate),
      autoSpinHintPopupTemplate(other.autoSpinHintPopupTemplate),
      noEnergyHintPopupTemplate(other.noEnergyHintPopupTemplate),
      jackpotHintPopupTemplate(other.jackpotHintPopupTemplate),
      localEventHintPopupTemplate(other.localEventHintPopupTemplate),
      tournamentScoresEffectTemplate(other.tournamentScoresEffectTemplate),
      winInfo(std::make_shared<BanditWinInfo>()) {}

void Bandit::SetActiveIfDiffers(Engine::GameObject* object, bool active) {
    // Accepts null, and leaves an object alone that is already in the wanted state, so repeated
    // calls cause no extra activation.
    if (object != nullptr && object->ActiveSelf() != active) object->SetActive(active);
}

bool Bandit::IsMimiGame(BanditSlot slot) {
    // After these symbols OnSpinAnswer neither updates the personal event nor continues auto-spin;
    // CoOnStart does both when the screen starts again.
    return slot == BanditSlot::Attack || slot == BanditSlot::Raid || slot == BanditSlot::Collect || slot == BanditSlot::AttackX2 ||
           slot == BanditSlot::AttackX3;
}

// Engine hooks ----------------------------------------------------------------------------------------------

void Bandit::Awake() {
    SlotScreenBase::Awake();
    // A widget that is not found leaves its reference empty, which is why later uses test Get()
    // first.
    spinButton = GetComponentInChildren<RollButton>(true);
    betButton = GetComponentInChildren<BetButton>(true);
    drums = GetComponentInChildren<SlotMachine>(true);
    scoreInfo = GetComponentInChildren<CoinsCounter>(true);
    raidTargetView = GetComponentInChildren<RaidTargetView>(true);
    betInfoView = GetComponentInChildren<BetInfoView>(true);
    // Zero means that no idle countdown is running; TrySpin starts one.
    idleTimer = 0;
}

void Bandit::Update() {
    // The countdown stands still during a spin and goes on once isSpinning is cleared.
    if (isSpinning) return;
    const float delta = Engine::Time::DeltaTime();
    // With 0.03 left and frames of 0.02, the first frame leaves 0.01 and the second sets 0 and
    // calls OnIdle. At 0 neither branch applies, so OnIdle runs once per countdown.
    if (idleTimer > delta) {
        idleTimer -= delta;
    } else if (idleTimer > 0) {
        idleTimer = 0;
        OnIdle();
    }
}

// Stage hooks -----------------------------------------------------------------------------------------------

void Bandit::OnAddedToStage() {
    SlotScreenBase::OnAddedToStage();
    if (context == nullptr || manager == nullptr) {
        Engine::Log::Error("[Bandit] [OnAddedToStage] no slot-machine manager: the screen stays idle");
        return;
    }
    resultId = manager->evBanditResult.Subscribe([this](const std::shared_ptr<const BanditWinInfo>& info) { OnBanditResult(info); });
    // Kept as a pair of event and id, so that leaving the stage can undo it in a loop.
    plainSubscriptions.emplace_back(&manager->evCantSpend, manager->evCantSpend.Subscribe([this] { OnCantSpend(); }));
    Bonuses::BonusHolder* holder = context->BonusHolderOrNull();
    Core::ActionQueue* queue = context->ActionQueueOrNull();
    Core::PopUpFactory* factory = context->PopUpFactoryOrNull();
    if (holder != nullptr && queue != nullptr && factory != nullptr) {
        extraSlots = std::make_unique<ExtraSlotPopupQueue>(*holder, *queue, *factory, banditConfig.BonusSlots);
        // A queued extra-slot popup ends auto-spin, so that further spins do not run on behind it.
        extraSlots->onQueued = [this] { StopAutoSpin(); };
        bonusId = holder->evChanged.Subscribe([this](BrisenKovald::Enums::BonusType type) { extraSlots->OnBanditBonusSlotChanged(type); });
    }
    advEnergyId = manager->evAdvEnergy.Subscribe([this](const BrisenKovald::Server::ItemUnit& prize) { OnAdvEnergy(prize); });
    if (Features::IPersonalEvents* events = context->PersonalEventsOrNull()) {
        eventUpdateId = events->evPersonalEventUpdate().Subscribe([this] { TryResetPersonalEventState(); });
        prizeId = events->evPersEventPrizeRecieved().Subscribe(
            [this](const BrisenKovald::Server::ItemOrBonus& prize, const BrisenKovald::Server::ItemOrBonus& extra) {
                // Only stores the pair; no effect starts here and the spin state is not touched.
                personalPrizeRecieved.emplace(prize, extra);
            });
    }
    // The event's address is kept so that removal can check that the context still offers the same
    // one.
    hintEvent = context->HintChangedOrNull();
    if (hintEvent != nullptr) hintId = hintEvent->Subscribe([this](const std::string& key) { OnHintChange(key); });

    // Must be set before StripSprites is called, which reads this member, and it is the strip that
    // TryUpdateDrums later compares against.
    banditSlots = manager->BanditSlots(challengeId);
    if (SlotMachine* reels = drums.Get()) {
        reels->CreateDrums(banditSlots, StripSprites());
        const auto& indices = manager->PrevSlotMachineIndices();
        reels->SetCurrentIndices(std::vector<int>(indices.begin(), indices.end()));
    }
    // Without a queue there is no bet controller: bets stays null, and the code that uses it tests
    // for that.
    if (queue != nullptr) {
        bets = std::make_unique<BanditBetController>(*manager, *queue);
        bets->SetViews(betButton.Get(), betInfoView.Get(), raidTargetView.Get());
        bets->betChangedNotification = banditConfig.betChangedNotification;
        Engine::Ref<Bandit> self(this);
        // Reports false for a destroyed screen as well as for one whose object or parent is
        // inactive.
        bets->screenAlive = [self] { return self.Get() != nullptr && self.Get()->GetGameObject().ActiveInHierarchy(); };
        bets->noticeShown = [this] {
            StopAutoSpin();
            Core::GameLinks::PlaySfx("BanditBet");
        };
        // The views and callbacks are set first, so whatever EnterBet triggers finds them in
        // place.
        bet = bets->EnterBet();
    }
    if (BetButton* button = betButton.Get()) {
        if (auto* click = button->onClick()) {
            betClickId = click->AddListener([this] {
                if (bets == nullptr) return;
                bets->OnBetClick(isSpinning, spinButtonLongSwitchedOn);
                // Read back after the click because the controller decides whether the bet
                // changes.
                bet = bets->CurrentBet();
            });
        }
    }
    if (RollButton* roll = spinButton.Get()) {
        fastId = roll->fastClick.Subscribe([this] { OnFastClick(); });
        longId = roll->longClick.Subscribe([this] { OnLongClick(); });
    }
    if (Engine::GameObject* blocker = touchBlocker.Get()) {
        if (auto* button = blocker->GetComponentInChildren<Engine::Button>(true)) {
            // TrySpin raises this blocker for the length of a spin, so a tap anywhere on it during
            // auto-spin is the player's way to stop.
            blockerClickId = button->OnClick().AddListener([this] { StopAutoSpin(); });
        }
    }
    BanditWinDisplay::SetScoreTextId(scoreInfo.Get(), "ui.bandit.start_text");
    if (CoinsCounter* score = scoreInfo.Get()) score->ShowInfo();
    // Remembers whether the bet button was visible. ContinueAutoSpin passes this old state next to
    // the present one to CheckHigherBets.
    betStateForTutorialSign = betButtonContainer.Get() != nullptr && betButtonContainer.Get()->ActiveSelf();
    if (BetInfoView* info = betInfoView.Get()) {
        hideId = info->HideEvent.Subscribe([this](std::int32_t hidden) {
            if (bets != nullptr) bets->OnBetInfoHidden(hidden);
        });
    }
    SyncBonusBar();
    UpdateBetContainer();
    // Runs once the reels, bets and button are connected, since a popup queued here calls
    // StopAutoSpin through onQueued.
    if (extraSlots != nullptr) extraSlots->CheckOnEnter();
    if (Features::IMiniTournament* mini = context->BanditMiniTournamentOrNull()) mini->TryShowIntro();
    if (Features::IOfferTrigger* offers = context->OffersOrNull()) offers->Trigger(Features::OfferTrigger::EnterBandit);
}

Engine::Routine Bandit::CoOnAddedToStage() {
    // At most one hint is shown on entry, in this order of priority; the general hint gets its
    // turn only when none of the three is active.
    if (HintActive("jackpot")) {
        co_await CoShowHintWithArrow(jackpotHintPopupTemplate, "jackpot", jackpotHintArrow);
    } else if (HintActive("noEnergy")) {
        co_await CoShowHintWithArrow(noEnergyHintPopupTemplate, "noEnergy", noEnergyHintArrow);
    } else if (HintActive("autoSpin")) {
        co_await CoShowHintWithArrow(autoSpinHintPopupTemplate, "autoSpin", autoSpinHintArrow);
    } else {
        co_await CoShowBanditHintPopup();
    }
}

void Bandit::OnStart() {
    SlotScreenBase::OnStart();
    if (context == nullptr) return;
    // This subscription lasts from start to suspend, whereas those made in OnAddedToStage last as
    // long as the screen is on stage.
    levelId = context->LevelChanged().Subscribe([this](std::int32_t level) { OnPlayerLevelChange(level); });
    if (Framework::ScreenTimeManager* screenTime = context->ScreenTimeOrNull()) screenTime->EnterMetric(Framework::GameTimeMetric::bandit);
}

void Bandit::OnSuspend() {
    if (context != nullptr) {
        // Undone before the base call, in the reverse order of OnStart.
        context->LevelChanged().Unsubscribe(levelId);
        if (Framework::ScreenTimeManager* screenTime = context->ScreenTimeOrNull()) screenTime->ExitMetric(Framework::GameTimeMetric::bandit);
    }
    SlotScreenBase::OnSuspend();
}

Engine::Routine Bandit::CoOnStart() {
    // The flag pigSaid keeps the same line from being logged again on later starts.
    if (!pigSaid && Engine::GameObject::FindWithTag("Varko/FX/ActionIcon") != nullptr) {
        pigSaid = true;
        Engine::Log::Error("[Bandit][CoOnStart]  PIG NOT REMOVED!");
    }
    // Touches stay blocked while the event and tournament effects play, so no press can start a
    // spin in the middle of them.
    BlockTouches(true);
    co_await UpdatePersonalEventLevel(true, false);
    co_await UpdateMiniTournament();
    BlockTouches(false);
    if (context != nullptr) {
        const std::int32_t level = context->PlayerLevel();
        // The first known level is only recorded. After that, going from 12 to 13 stops auto-spin,
        // and with an unchanged level the check for a nearby new bet gets its turn instead.
        if (lastKnownPlayerLevel <= 0) {
            lastKnownPlayerLevel = level;
        } else if (lastKnownPlayerLevel < level) {
            lastKnownPlayerLevel = level;
            StopAutoSpin();
        } else if (manager != nullptr && manager->NewBetIsNearCheck(context->PlayerEnergy())) {
            StopAutoSpin();
            if (Features::IOfferTrigger* offers = context->OffersOrNull()) offers->Trigger(Features::OfferTrigger::BanditAfterMiniGame);
        }
    }
    // Comes after the checks above, so a level gained while the screen was suspended has already
    // had its say before the next automatic spin.
    ContinueAutoSpin();
    if (RollButton* roll = spinButton.Get()) roll->UpdateAnim();
}

void Bandit::OnRemovedFromStage() {
    // Unsubscribes only while the context still has the manager this screen subscribed to. After a
    // change of context the stored pointer is compared but not used.
    if (manager != nullptr && context != nullptr && context->BanditOrNull() == manager) {
        manager->evBanditResult.Unsubscribe(resultId);
        manager->evAdvEnergy.Unsubscribe(advEnergyId);
        for (auto& [event, id] : plainSubscriptions) event->Unsubscribe(id);
        if (Bonuses::BonusHolder* holder = context->BonusHolderOrNull()) holder->evChanged.Unsubscribe(bonusId);
        if (Features::IPersonalEvents* events = context->PersonalEventsOrNull()) {
            events->evPersonalEventUpdate().Unsubscribe(eventUpdateId);
            events->evPersEventPrizeRecieved().Unsubscribe(prizeId);
        }
        if (hintEvent != nullptr && context->HintChangedOrNull() == hintEvent) hintEvent->Unsubscribe(hintId);
    }
    // Emptied in either case, so a later stay on stage does not carry old ids along.
    plainSubscriptions.clear();
    if (Engine::GameObject* blocker = touchBlocker.Get()) {
        if (auto* button = blocker->GetComponentInChildren<Engine::Button>(true)) button->OnClick().RemoveListener(blockerClickId);
    }
    if (BetInfoView* info = betInfoView.Get()) info->HideEvent.Unsubscribe(hideId);
    // A result still showing gives its bar blocks and important animation back with the screen.
    holds.ReleaseAll();
    if (context != nullptr) context->TriggerSlotInterstitial(Ads::InterstitialPlacement::BanditLeave, {});
    // Comes after the bonus unsubscription above, because that callback uses extraSlots without a
    // test.
    extraSlots.reset();
    bets.reset();
    // The base call comes last, as the steps above still use the context and the manager.
    SlotScreenBase::OnRemovedFromStage();
}

// Presses and spins -----------------------------------------------------------------------------------------

void Bandit::TrySpin() {
    // A refused spin leaves here before anything is blocked or changed, so there is nothing to
    // undo.
    if (!MaySpin(challengeId, "")) return;
    betStateForTutorialSign = betButtonContainer.Get() != nullptr && betButtonContainer.Get()->ActiveSelf();
    BlockTouches(true);
    // Set before the manager is called: the answer is admitted by this flag, and one raised inside
    // Spin would otherwise be turned away.
    isSpinning = true;
    // Each spin restarts the idle countdown at its full length.
    idleTimer = timeToIdle;
    SetArrow(tapToSpinHintArrow, false);
    // Takes the controller's bet, since it may have changed after the last click or notice.
    if (bets != nullptr) bet = bets->CurrentBet();
    Engine::Log::InfoF("TrySpin/// sending Spin Command bet={0}", bet);
    manager->Spin(bet, challengeId);
}

void Bandit::OnBanditResult(const std::shared_ptr<const BanditWinInfo>& info) {
    // An answer that is not admitted returns before the holds are taken, so nothing has to be
    // released for it.
    if (!SlotScreenHolds::Admit(*info, challengeId, isSpinning, touchBlocker.Get(), "BANDIT ANSWER CAME WITHOUT SPIN CLICK. LOOKS LIKE CHEAT USAGE")) {
        return;
    }
    holds.BlockBars();
    // Given back in OnSpinAnswer after the win and tournament effects, while the bars stay blocked
    // until UnblockAfterSpinDone.
    holds.CountImportantAnimation();
    // Cleared so that the symbol of the previous spin cannot trigger a hint; zero matches none of
    // the cases in OnSpinAnswer.
    winSlotType = static_cast<BanditSlot>(0);
    // The bet in the answer replaces the local one, and the button and raid view are set to match
    // it.
    bet = info->bet;
    if (BetButton* button = betButton.Get()) button->SetBetValue(bet);
    if (RaidTargetView* raid = raidTargetView.Get()) raid->SetBet(bet, true);
    if (CoinsCounter* score = scoreInfo.Get()) score->HideInfo();
    winInfo = info;
    ShowSpinAnswer(holds, challengeId, bet, "Spin answer came but bandit is inactive");
}

Engine::Routine Bandit::OnSpinAnswer() {
    rotationSound.Start();
    // Must come before the spin: a changed strip is painted in during the coming rotation, and
    // SpinReels is given banditSlots to work with.
    TryUpdateDrums();
    co_await SlotScreenHolds::SpinReels(drums, manager, *winInfo, banditSlots, banditConfig, "", winSlotType);
    rotationSound.Stop();
    struct HintOfLine {
        BanditSlot slot;
        const char* key;
        const std::string* popup;
    };
    for (const HintOfLine& hint : {HintOfLine{BanditSlot::Attack, "attack", &attackHintPopupTemplate},
                                   HintOfLine{BanditSlot::Raid, "raid", &raidHintPopupTemplate},
                                   HintOfLine{BanditSlot::Energy, "energy", &energyHintPopupTemplate},
                                   HintOfLine{BanditSlot::Shield, "shield", &shieldHintPopupTemplate},
                                   HintOfLine{BanditSlot::Collect, "collect", &collectHintPopupTemplate},
                                   HintOfLine{BanditSlot::Jackpot, "jackpot", &jackpotHintPopupTemplate}}) {
        // The symbols in the list differ, so at most one hint opens. It is awaited, which holds
        // the win animation back until the hint has finished.
        if (winSlotType == hint.slot) co_await CoShowHintPopupIfHintActive(*hint.popup, hint.key);
    }
    co_await ShowWinAnimation();
    Engine::Log::Info("[Bandit][OnSpinAnswer] animation showed");
    co_await UpdateMiniTournament();
    Engine::Log::Info("[Bandit][OnSpinAnswer] mini tournament token effect showed");
    // ContinueAutoSpin stops auto-spin while NumImportantAnimations is above zero, so this spin's
    // own hold has to be gone before it runs.
    holds.ReleaseImportantAnimation();
    if (IsMimiGame(winSlotType)) {
        // The screen is unlocked, but auto-spin is not continued here; that waits for CoOnStart
        // after the minigame.
        UnblockAfterSpinDone();
    } else {
        co_await UpdatePersonalEventLevel(false, false);
        // Has to precede ContinueAutoSpin, which may start the next spin at once. Unlocking
        // afterwards would clear isSpinning and the touch blocker of that new spin.
        UnblockAfterSpinDone();
        ContinueAutoSpin();
    }
    // Only the arrow is shown here, without awaiting a popup, unlike the jackpot case in
    // CoOnAddedToStage.
    if (HintActive("jackpot")) {
        SetArrow(jackpotHintArrow, true);
    } else if (HintActive("noEnergy")) {
        co_await CoShowHintWithArrow(noEnergyHintPopupTemplate, "noEnergy", noEnergyHintArrow);
    } else if (HintActive("autoSpin")) {
        co_await CoShowHintWithArrow(autoSpinHintPopupTemplate, "autoSpin", autoSpinHintArrow);
    }
}

void Bandit::TryUpdateDrums() {
    if (manager == nullptr) return;
    const std::vector<BanditSlot> current = manager->BanditSlots(challengeId);
    // Compares symbol by symbol, so a strip with the same symbols in another order counts as
    // changed.
    const bool changed = current != banditSlots;
    Engine::Log::InfoF("[Bandit][TryUpdateDrums] changed = {0} count was/new {1}/{2}", changed ? "True" : "False", banditSlots.size(),
                       current.size());
    if (!changed) return;
    // Assigned before the sprites are fetched, because StripSprites builds them from this member.
    banditSlots = current;
    if (SlotMachine* reels = drums.Get()) reels->UpdateDrumsOnRotation(banditSlots, StripSprites());
}

void Bandit::UnblockAfterSpinDone() {
    Engine::Log::Info("[Bandit][UnblockAfterSpinDone]");
    // Undoes what TrySpin and OnBanditResult locked: the bars, the touches and the spin flag. The
    // important animation is released separately.
    UnblockBars();
    BlockTouches(false);
    isSpinning = false;
}

void Bandit::ContinueAutoSpin() {
    Engine::Log::Info("[Bandit][ContinueAutoSpin]");
    if (bets != nullptr) {
        // Comes first because a bet notice stops auto-spin through noticeShown, and the test at
        // the end then sees the result.
        bets->CheckHigherBets(betButtonContainer.Get() != nullptr && betButtonContainer.Get()->ActiveSelf(), betStateForTutorialSign);
    }
    if (Core::Counters* counters = CountersOrNull()) {
        // An open popup or a counted animation ends auto-spin altogether instead of delaying it.
        if (counters->GetValue(CounterID::NumActivePopUps) > 0 || counters->GetValue(CounterID::NumImportantAnimations) > 0) StopAutoSpin();
    }
    if (spinButtonLongSwitchedOn) TrySpin();
}

// Other handlers --------------------------------------------------------------------------------------------

void Bandit::OnAdvEnergy(const BrisenKovald::Server::ItemUnit& prize) {
    // The bars and touches blocked here are given back by the release function below, whether or
    // not an effect is played.
    BlockBars();
    BlockTouches(true);
    const auto entry = std::find_if(banditConfig.winAnimations.begin(), banditConfig.winAnimations.end(),
                                    [](const WinAnimDesc& desc) { return desc.slot == BanditSlot::Energy; });
    // No entry for energy, an empty template name and a prefab without the controller all leave
    // energy null, and the screen is unlocked at once.
    Engine::GameObject* effect = entry != banditConfig.winAnimations.end() && !entry->effectTemplate.empty()
                                     ? Engine::Templates::Instantiate(entry->effectTemplate, centerEffectContainer.Get())
                                     : nullptr;
    auto* energy = effect != nullptr ? effect->GetComponent<FX::EnergyEffectController>() : nullptr;
    // The effect may finish after the screen is destroyed; the reference is then empty and release
    // does nothing.
    Engine::Ref<Bandit> self(this);
    const auto release = [self] {
        Bandit* screen = self.Get();
        if (screen == nullptr) return;
        screen->UnblockBars();
        screen->BlockTouches(false);
        // The lambda captures nothing on purpose to keep: the closure is a temporary that is gone
        // before the wait ends, so a captured value would dangle. The counter drops one second
        // after the screen is unlocked.
        screen->StartRoutine([]() -> Engine::Routine {
            co_await Engine::WaitForSeconds(1);
            if (Core::Counters* counters = CountersOrNull()) counters->Decrement(CounterID::NumWaitingAdRewards, 1);
        }());
    };
    if (energy == nullptr) {
        release();
        return;
    }
    // Clamped before narrowing to 32 bits: -5 becomes 0, and 3000000000 becomes 2147483647 instead
    // of wrapping around.
    energy->InitManually(1, static_cast<std::int32_t>(std::clamp<std::int64_t>(prize.Num(), 0, INT32_MAX)));
    energy->OnAnimationCompleteEvent().AddListener(release);
}

void Bandit::OnPlayerLevelChange(std::int32_t level) {
    // The first level seen is only recorded, and the comparison below is then false, so auto-spin
    // goes on.
    if (lastKnownPlayerLevel <= 0) lastKnownPlayerLevel = level;
    if (lastKnownPlayerLevel < level) {
        // Stored here so that CoOnStart does not treat the same level as a new one.
        lastKnownPlayerLevel = level;
        StopAutoSpin();
    }
}

const std::vector<Engine::SpritePtr> Bandit::StripSprites() const {
    Features::IMiniTournament* mini = context != nullptr ? context->BanditMiniTournamentOrNull() : nullptr;
    // Without a tournament the style list is empty. It is a local that is passed by address, so it
    // has to live until GetBarrelSprites has returned.
    const std::vector<BanditSlotSprite> style = mini != nullptr ? mini->GetBanditSlotSprites() : std::vector<BanditSlotSprite>{};
    return BanditSymbols::GetBarrelSprites(banditSlots, {&banditSlotsConfig.baseSlotSprites, &slotSpritesOverride, &style});
}

// Bars, touches and reels -----------------------------------------------------------------------------------

void Bandit::BlockBars() { holds.BlockBars(); }

// Goes through the same holds object as BlockBars, which is also what ReleaseAll empties when the
// screen leaves the stage.
void Bandit::UnblockBars() { holds.UnblockBars(); }

void Bandit::BlockTouches(bool value) { SlotScreenHolds::SetTouchBlocker(touchBlocker.Get(), value); }

std::vector<Engine::Vector3> Bandit::GetDrumsPositions() const {
    const SlotMachine* reels = drums.Get();
    // Without reels the caller gets an empty list, not a list of zero positions.
    return reels != nullptr ? reels->GetDrumsPositions() : std::vector<Engine::Vector3>{};
}

void Bandit::AnimateDrumsToEmpty(BanditSlot symbol, const Engine::SpritePtr& sprite, int reel, float refreshAfter) {
    // The drop runs outside the completion count of SpinDrums, so it does not end a spin that is
    // being awaited.
    if (SlotMachine* reels = drums.Get()) reels->AnimateDrumsToEmpty(symbol, sprite, banditConfig.GetFastScenario(), reel, refreshAfter);
}

void Bandit::OnCloned(const Engine::CloneMap& map) {
    SlotScreenBase::OnCloned(map);
    // The references to scene objects are turned to the clone's own children. The hint templates
    // are plain strings and need no mapping, and the widgets are found by Awake.
    centerEffectContainer = map.Map(centerEffectContainer);
    touchBlocker = map.Map(touchBlocker);
    betButtonContainer = map.Map(betButtonContainer);
    bonusBar = map.Map(bonusBar);
    tapToSpinHintArrow = map.Map(tapToSpinHintArrow);
    autoSpinHintArrow = map.Map(autoSpinHintArrow);
    noEnergyHintArrow = map.Map(noEnergyHintArrow);
    jackpotHintArrow = map.Map(jackpotHintArrow);
}

}  // namespace Varko::Bandit
