/*
 * Runs a challenge's slot screen from entry to exit. OnAddedToStage binds it to one challenge id
 * and to the manager's events; a press or the auto-spin reaches TrySpin, the answer returns
 * through OnBanditResult, and OnSpinAnswer plays the reels and the win before ContinueAutoSpin may
 * begin the next round. The touch blocker and `isSpinning` go up in TrySpin and come down in
 * UnblockAfterSpinDone, while `holds` covers the span from the accepted result to the end of its
 * display.
 */
#include "slot/challenge/BanditChallenge.h"

#include <algorithm>

#include "core/counters/Counters.h"
#include "core/features/BanditWinInfo.h"
#include "core/features/ChallengeRecords.h"
#include "core/features/IChallenges.h"
#include "core/modules/IRequire.h"
#include "core/views/framework/Contexts.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "popups/context/GameLinks.h"
#include "services/ads/InterstitialPlacement.h"
#include "services/screentime/GameTimeMetric.h"
#include "services/screentime/ScreenTimeManager.h"
#include "services/userreports/UserReporter.h"
#include "slot/bets/BanditBetController.h"
#include "slot/bets/BanditBetsCoins.h"
#include "slot/bets/CoinsCounter.h"
#include "slot/machine/BanditManager.h"
#include "slot/machine/BanditViewContext.h"
#include "slot/reels/BanditSymbols.h"
#include "slot/reels/RollButton.h"
#include "slot/reels/SlotMachine.h"
#include "slot/screen/BanditWinDisplay.h"
#include "slot/screen/SlotScreenHolds.h"
#include "widgets/WidgetContext.h"
#include "widgets/effects/EffectSystem.h"

namespace Varko::Bandit {

// `winInfo` starts as an empty result instead of null, because OnSpinAnswer dereferences it
// without a test.
BanditChallenge::BanditChallenge() : winInfo(std::make_shared<BanditWinInfo>()) {}
// The advert callback in ContinueAutoSpin has only a weak pointer to this flag. Once the screen is
// gone it either fails to lock or reads false, and so never touches `this`.
BanditChallenge::~BanditChallenge() { *alive = false; }

// Copies the authored fields only. Subscription ids, `holds`, `notice` and `alive` start fresh, so
// destroying the source can't switch off a clone's callbacks. A new authored field must be added
// to this list by hand.
BanditChallenge::BanditChallenge(const BanditChallenge& other)
    : SlotScreenBase(other),
      slotSpritesOverride(other.slotSpritesOverride),
      winAnimationsOverride(other.winAnimationsOverride),
      centerEffectContainer(other.centerEffectContainer),
      touchBlocker(other.touchBlocker),
      betButtonContainer(other.betButtonContainer),
      banditConfig(other.banditConfig),
      banditSlotsConfig(other.banditSlotsConfig),
      tournamentScoresEffectTemplate(other.tournamentScoresEffectTemplate),
      winInfo(std::make_shared<BanditWinInfo>()) {}

// After the copy these references still name the source's objects; mapping turns them to the
// clone's own. The parts found in Awake need no line here.
void BanditChallenge::OnCloned(const Engine::CloneMap& map) {
    SlotScreenBase::OnCloned(map);
    centerEffectContainer = map.Map(centerEffectContainer);
    touchBlocker = map.Map(touchBlocker);
    betButtonContainer = map.Map(betButtonContainer);
}

// Engine hooks ----------------------------------------------------------------------------------------------

void BanditChallenge::Awake() {
    SlotScreenBase::Awake();
    spinButton = GetComponentInChildren<RollButton>(true);
    drums = GetComponentInChildren<SlotMachine>(true);
    scoreInfo = GetComponentInChildren<CoinsCounter>(true);
    betButton = GetComponentInChildren<BanditBetsCoins>(true);
    // `challenges` stays null when no module context is found; OnAddedToStage then falls back to
    // `ChallengeId::Zero`.
    if (auto* modules = Framework::Contexts::Find<Framework::IRequire>()) challenges = modules->RequireOptional<Features::IChallenges>();
}

// Stage hooks -----------------------------------------------------------------------------------------------

void BanditChallenge::OnAddedToStage() {
    SlotScreenBase::OnAddedToStage();
    // Without a manager nothing below is set up: no subscriptions, strip, bets or notice. That is
    // why later methods test `manager` and `notice` again.
    if (manager == nullptr) {
        Engine::Log::Error("[BanditChallenge] [OnAddedToStage] no slot-machine manager: the screen stays idle");
        return;
    }
    cantSpendId = manager->evCantSpend.Subscribe([this] { OnCantSpend(); });
    resultId = manager->evBanditResult.Subscribe([this](const std::shared_ptr<const BanditWinInfo>& info) { OnBanditResult(info); });
    // The id is read once here. Strip, bets, notice, spins and the filtering of results all use
    // this stored value, even if the player's last visited challenge changes later.
    challengeId = challenges != nullptr ? challenges->LastNavigatedTo() : Features::ChallengeId::Zero;
    // Only the log line uses `info`; it keeps its defaults when there is no challenges feature.
    Features::ChallengeInfo info;
    if (challenges != nullptr) challenges->ChallengeInfo(challengeId, info);
    Engine::Log::InfoF("[BanditChallenge][OnAddedToStage] LastTouchedChallengeId={0} style={1} ", challengeId.Value, info.Style);
    // Must be set before StripSprites runs below, since that reads the member.
    banditSlots = manager->BanditSlots(challengeId);
    if (SlotMachine* reels = drums.Get()) {
        reels->CreateDrums(banditSlots, StripSprites());
        // The drums have to exist before they can be turned to the indices the manager kept.
        const auto& indices = manager->PrevSlotMachineIndices();
        reels->SetCurrentIndices(std::vector<int>(indices.begin(), indices.end()));
    }
    if (BanditBetsCoins* coins = betButton.Get()) {
        const auto& bets = manager->Bets(challengeId);
        // A challenge without a bet list gets an empty one, so Init still receives its price, last
        // bet and maximum.
        coins->Init(bets ? *bets : std::vector<std::int32_t>{}, manager->PriceNum(challengeId), manager->LastBet(challengeId),
                    manager->MaxBet(challengeId));
    }
    if (RollButton* roll = spinButton.Get()) {
        fastId = roll->fastClick.Subscribe([this] { OnFastClick(); });
        longId = roll->longClick.Subscribe([this] { OnLongClick(); });
    }
    if (Engine::GameObject* blocker = touchBlocker.Get()) {
        if (auto* button = blocker->GetComponentInChildren<Engine::Button>(true)) {
            // With the blocker up during a spin, a click on it is taken as a wish to stop the
            // auto-spin.
            blockerClickId = button->OnClick().AddListener([this] { StopAutoSpin(); });
        }
    }
    if (Core::ActionQueue* queue = context->ActionQueueOrNull()) {
        notice = std::make_unique<BanditBetController>(*manager, *queue);
        notice->betChangedNotification = banditConfig.betChangedNotification;
        notice->noticeMachine = challengeId;
        Engine::Ref<BanditChallenge> self(this);
        // Goes through a reference instead of `this`, so the answer is false for a destroyed
        // screen as well as for an inactive one.
        notice->screenAlive = [self] { return self.Get() != nullptr && self.Get()->GetGameObject().ActiveInHierarchy(); };
        notice->noticeShown = [this] {
            StopAutoSpin();
            Core::GameLinks::PlaySfx("BanditBet");
        };
    }
    BanditWinDisplay::SetScoreTextId(scoreInfo.Get(), "ui.bandit.start_text");
    if (CoinsCounter* score = scoreInfo.Get()) score->ShowInfo();
}

void BanditChallenge::OnStart() {
    SlotScreenBase::OnStart();
    if (context == nullptr) return;
    // The level subscription and the screen time metric belong together with OnSuspend, which
    // undoes both; change them in pairs.
    levelId = context->LevelChanged().Subscribe([this](std::int32_t level) { OnPlayerLevelChange(level); });
    if (Framework::ScreenTimeManager* screenTime = context->ScreenTimeOrNull()) {
        screenTime->EnterMetric(Framework::GameTimeMetric::bandit_challenge);
    }
}

void BanditChallenge::OnSuspend() {
    if (context != nullptr) {
        context->LevelChanged().Unsubscribe(levelId);
        if (Framework::ScreenTimeManager* screenTime = context->ScreenTimeOrNull()) {
            screenTime->ExitMetric(Framework::GameTimeMetric::bandit_challenge);
        }
    }
    SlotScreenBase::OnSuspend();
}

Engine::Routine BanditChallenge::CoOnStart() {
    BlockTouches(false);
    // Records the current level as the baseline, so that only a later rise stops the auto-spin.
    if (context != nullptr) OnPlayerLevelChange(context->PlayerLevel());
    // An auto-spin that is still switched on resumes here; otherwise this only handles a pending
    // bet increase.
    ContinueAutoSpin();
    if (RollButton* roll = spinButton.Get()) roll->UpdateAnim();
    co_return;
}

void BanditChallenge::OnRemovedFromStage() {
    // Unsubscribes only while the context still reports the manager subscribed to; after a change
    // the old one may no longer exist.
    if (manager != nullptr && context != nullptr && context->BanditOrNull() == manager) {
        manager->evCantSpend.Unsubscribe(cantSpendId);
        manager->evBanditResult.Unsubscribe(resultId);
    }
    if (Engine::GameObject* blocker = touchBlocker.Get()) {
        if (auto* button = blocker->GetComponentInChildren<Engine::Button>(true)) button->OnClick().RemoveListener(blockerClickId);
    }
    // A result still showing gives its bar blocks and important animation back with the screen.
    holds.ReleaseAll();
    // The notice was built on `*manager` and its callbacks capture this screen, so it must not
    // outlast the stay on stage.
    notice.reset();
    SlotScreenBase::OnRemovedFromStage();
}

// Presses and spins -----------------------------------------------------------------------------------------

void BanditChallenge::OnAutoSpinSwitchedOff() {
    // The empty callback means that nothing follows this advert; compare ContinueAutoSpin, where
    // the next spin does.
    if (context != nullptr) context->TriggerSlotInterstitial(Ads::InterstitialPlacement::ChallengeStopAutoSpins, {});
}

std::int32_t BanditChallenge::CurrentBet() const {
    const BanditBetsCoins* coins = betButton.Get();
    // Without a bet button the bet is 1.
    return coins != nullptr ? coins->Bet() : 1;
}

void BanditChallenge::TrySpin() {
    if (!MaySpin(challengeId, "[BanditChallenge]")) return;
    // The blocker and the flag go up before the command is sent, so an answer raised from inside
    // Spin already finds a spin in progress.
    BlockTouches(true);
    isSpinning = true;
    Engine::Log::InfoF("[BanditChallenge]TrySpin/// sending Spin Command bet={0}  challenge {1}", CurrentBet(), challengeId.Value);
    manager->Spin(CurrentBet(), challengeId);
}

void BanditChallenge::OnBanditResult(const std::shared_ptr<const BanditWinInfo>& info) {
    // A refused result leaves before any hold is taken, so there is nothing to give back on this
    // path.
    if (!SlotScreenHolds::Admit(*info, challengeId, isSpinning, touchBlocker.Get(),
                                "BANDIT CHALLENGE ANSWER CAME WITHOUT SPIN CLICK. LOOKS LIKE CHEAT USAGE")) {
        return;
    }
    holds.BlockBars();
    holds.CountImportantAnimation();
    // Clears the last round's type before OnSpinAnswer hands the variable to SpinReels.
    winSlotType = static_cast<BanditSlot>(0);
    if (BanditBetsCoins* coins = betButton.Get()) coins->SetBetValue(info->bet);
    if (CoinsCounter* score = scoreInfo.Get()) score->HideInfo();
    // Kept as a member because OnSpinAnswer reads it across several waits; the shared pointer
    // keeps the result alive that long. It has to be stored before ShowSpinAnswer.
    winInfo = info;
    ShowSpinAnswer(holds, challengeId, info->bet, "Spin answer came but bandit is inactive (challenge)");
}

Engine::Routine BanditChallenge::OnSpinAnswer() {
    rotationSound.Start();
    // The strip is brought up to date before SpinReels receives `banditSlots`, so the reels and
    // the result refer to the same symbols.
    TryUpdateDrums();
    co_await SlotScreenHolds::SpinReels(drums, manager, *winInfo, banditSlots, banditConfig, "[BanditChallenge]", winSlotType);
    rotationSound.Stop();
    Engine::GameObject* effect = BanditWinDisplay::ShowWin({*winInfo, winSlotType, banditConfig, winAnimationsOverride,
                                                            centerEffectContainer.Get(), GetGameObject(), scoreInfo.Get(),
                                                            tournamentScoresEffectTemplate, "[BanditChallenge]"});
    // The blocks are given back only after this wait, which keeps touches and bars locked while
    // the win is showing.
    co_await BanditWinDisplay::WaitForEffect(effect);
    Engine::Log::Info("[BanditChallenge][OnSpinAnswer] animation showed");
    holds.ReleaseImportantAnimation();
    // Has to come before ContinueAutoSpin: that may start a new spin at once, and unblocking
    // afterwards would clear the new spin's blocker and flag.
    UnblockAfterSpinDone();
    ContinueAutoSpin();
}

void BanditChallenge::TryUpdateDrums() {
    if (manager == nullptr) return;
    std::vector<BanditSlot> current = manager->BanditSlots(challengeId);
    // An unchanged strip leaves the drums alone. The comparison must precede the move below, which
    // empties `current`.
    if (current == banditSlots) return;
    Engine::Log::Info("[Bandit][TryUpdateDrums] changed = true");
    banditSlots = std::move(current);
    if (SlotMachine* reels = drums.Get()) reels->UpdateDrumsOnRotation(banditSlots, StripSprites());
}

void BanditChallenge::UnblockAfterSpinDone() {
    Engine::Log::Info("[BanditChallenge][UnblockAfterSpinDone]");
    holds.UnblockBars();
    BlockTouches(false);
    isSpinning = false;
}

void BanditChallenge::ContinueAutoSpin() {
    Engine::Log::Info("[BanditChallenge][ContinueAutoSpin]");
    // The manager is asked before `notice` is tested, so the increase is taken from it even when
    // there is no notice to show.
    if (manager != nullptr && manager->GetBetIncreasedAndFlush() && notice != nullptr) notice->OnBetEnabled(true);
    if (!spinButtonLongSwitchedOn) return;
    std::weak_ptr<bool> screen = alive;
    const auto spinAfterAdvert = [this, screen] {
        if (const auto live = screen.lock(); live && *live) TrySpin();
    };
    const bool due = context != nullptr && context->TriggerSlotInterstitial(Ads::InterstitialPlacement::ChallengeAutoSpins, spinAfterAdvert);
    // Exactly one path spins: when the advert is due its callback does it, otherwise the spin
    // starts here.
    if (!due) TrySpin();
}

void BanditChallenge::OnPlayerLevelChange(std::int32_t level) {
    // The first positive level only sets the baseline. Starting from 0, level 7 is stored and
    // nothing stops; a later 8 is stored and stops the auto-spin; another 8 does nothing.
    if (lastKnownPlayerLevel <= 0) lastKnownPlayerLevel = level;
    if (lastKnownPlayerLevel < level) {
        lastKnownPlayerLevel = level;
        StopAutoSpin();
    }
}

// Bars, touches and reels -----------------------------------------------------------------------------------

void BanditChallenge::BlockTouches(bool value) { SlotScreenHolds::SetTouchBlocker(touchBlocker.Get(), value); }

std::vector<Engine::SpritePtr> BanditChallenge::StripSprites() const {
    // Builds sprites for the current `banditSlots`, so callers assign the new strip first.
    return BanditSymbols::GetBarrelSprites(banditSlots, {&banditSlotsConfig.baseSlotSprites, &slotSpritesOverride});
}

}  // namespace Varko::Bandit
