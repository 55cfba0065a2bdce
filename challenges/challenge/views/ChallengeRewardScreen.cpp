/*
 * Drives the reward-track window from challenge module data. Joining the stage fetches the modules
 * and builds the list; starting picks the challenge, registers for its reward records, draws
 * everything and scrolls to a useful row. UpdateState is the one place that redraws: it reads the
 * module afresh, raises the template's events and rebuilds the two reward lines that claiming
 * later reads. Suspending ends the registration, and leaving the stage also disposes of the list.
 */
#include "challenges/challenge/views/ChallengeRewardScreen.h"

#include <algorithm>
#include <typeindex>
#include <typeinfo>

#include "challenges/challenge/views/ChallengeModules.h"
#include "challenges/challenge/views/ChallengePopUps.h"
#include "challenges/challenge/views/ChallengeRewardScrollElement.h"
#include "challenges/challenge/views/ChallengeRewardWidget.h"
#include "core/features/IChallenges.h"
#include "core/lists/ScrollableWidgetList.h"
#include "core/lists/ScrollableWidgetListBehaviour.h"
#include "core/modules/IActors.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/routines/Routine.h"
#include "engine/scene/GameObject.h"

namespace Varko::Challenge::View {

namespace {
using RewardObserver = Framework::IDataObserver<Features::ChallengeId, Features::ChallengeRewardRecord>;

// The flag for the battle-pass line is stored in the state itself, so a widget given only this
// state can tell which line it belongs to.
ChallengeRewardState StateOf(const Features::ChallengeRewardOption& option, std::int32_t index, bool isPremium) {
    return {option.ItemOrBonus, option.Locked, option.CanBeClaimed, option.Claimed, index, isPremium};
}
}  // namespace

/// The list's rows, no pinned row.
struct ChallengeRewardScreen::List final
    : Framework::ScrollableWidgetList<ChallengeRewardScrollElementState, ChallengeRewardScrollElement> {
    using ScrollableWidgetList::ScrollableWidgetList;
};

// Constructor and destructor are defined here because List is complete only in this file, and the
// unique_ptr member needs the complete type to delete it.
ChallengeRewardScreen::ChallengeRewardScreen() = default;
ChallengeRewardScreen::~ChallengeRewardScreen() = default;

// Members are copied by hand, so a new template-bound member must be added to this list or a clone
// falls back to its default. Runtime members such as the challenge id, the reward lines and the
// promotion flag are left out and start fresh.
ChallengeRewardScreen::ChallengeRewardScreen(const ChallengeRewardScreen& other)
    : StageBehaviour(other),
      tooltipAnimator(other.tooltipAnimator),
      animator(other.animator),
      purchaseEffectSpeed(other.purchaseEffectSpeed),
      updateTooltip(other.updateTooltip),
      tooltipTextFormatEntityName(other.tooltipTextFormatEntityName),
      tooltipFreeRewardTextId(other.tooltipFreeRewardTextId),
      tooltipBattlePassPurchasedTextId(other.tooltipBattlePassPurchasedTextId),
      tooltipProgressBarTextId(other.tooltipProgressBarTextId),
      tooltipAnimatorActiveTrigger(other.tooltipAnimatorActiveTrigger),
      closeScreen(other.closeScreen),
      canBuyBattlePass(other.canBuyBattlePass),
      maxProgressReached(other.maxProgressReached),
      challengeEnded(other.challengeEnded),
      updateProgress(other.updateProgress),
      updateTokenCounter(other.updateTokenCounter),
      updateLevel(other.updateLevel),
      updateTimer(other.updateTimer),
      initialScrollDuration(other.initialScrollDuration),
      scroll(other.scroll) {}

// A new Ref member that points into the template must be passed through the clone map here as well
// as copied in the constructor.
void ChallengeRewardScreen::OnCloned(const Engine::CloneMap& map) {
    tooltipAnimator = map.Map(tooltipAnimator);
    animator = map.Map(animator);
    scroll = map.Map(scroll);
}

std::vector<Framework::ActorDeclaration> ChallengeRewardScreen::ActorDecl() {
    // The class has two bases, so the cast selects the observer part that matches the type named
    // beside it.
    return {{std::type_index(typeid(RewardObserver)), static_cast<RewardObserver*>(this)}};
}

void ChallengeRewardScreen::OnAddedToStage() {
    const ChallengeModules modules = ChallengeModules::Installed();
    actors = modules.actors;
    challenges = modules.challenges;
    if (challenges == nullptr) Engine::Log::Error("[ChallengeRewardScreen] [OnAddedToStage] no challenge module");
    // Without a scroll reference the list stays null; the rest of the class checks for that before
    // using it.
    if (Framework::ScrollableWidgetListBehaviour* settings = scroll.Get()) rewardList = std::make_unique<List>(*settings, false);
}

void ChallengeRewardScreen::OnRemovedFromStage() {
    Unsubscribe();
    if (rewardList) rewardList->Dispose();
    rewardList.reset();
}

// The order matters: the id must be set before registering, since OnDataChanged compares against
// it, and UpdateState must run before the row search, since it fills the reward lines and the
// current level.
void ChallengeRewardScreen::OnStart() {
    if (challenges == nullptr) return;
    challengeId = challenges->LastNavigatedTo();
    if (actors != nullptr && !subscribed) {
        actors->RegisterActors(*this);
        subscribed = true;
    }
    UpdateState();
    // The first row with something to claim, else the level reached, in the middle of the view.
    const auto claimable = [](const ChallengeRewardState& state) { return state.CanBeClaimed(); };
    std::int32_t row = currentLevel;
    // The search stops at the first row where either line can be claimed. With claimable rewards
    // in rows 2 and 5 it picks row 2, even if the level reached is 7.
    for (std::size_t i = 0; i < regularReward.size(); ++i) {
        if (claimable(regularReward[i]) || (i < premiumReward.size() && claimable(premiumReward[i]))) {
            row = static_cast<std::int32_t>(i);
            break;
        }
    }
    const std::int32_t rows = static_cast<std::int32_t>(regularReward.size());
    // A finished track has a level equal to the row count, so with 10 rows level 10 is clamped to
    // row 9. The empty table is handled apart because std::clamp needs a lower bound no greater
    // than the upper one.
    initialRow = rows == 0 ? -1 : std::clamp(row, 0, rows - 1);
    if (rewardList && initialRow >= 0) rewardList->ScrollTo(initialRow, 0.5F, initialScrollDuration);
}

void ChallengeRewardScreen::OnSuspend() { Unsubscribe(); }

void ChallengeRewardScreen::Unsubscribe() {
    // The flag keeps the calls paired, so suspending and then leaving the stage unregisters only
    // once.
    if (actors != nullptr && subscribed) actors->UnregisterActors(*this);
    subscribed = false;
}

// The record only signals a change; its contents are ignored and UpdateState reads the current
// values from the module. Records of other challenges are dropped.
void ChallengeRewardScreen::OnDataChanged(const Features::ChallengeId& id, const RewardRecord&, const RewardRecord&) {
    if (id == challengeId) UpdateState();
}

void ChallengeRewardScreen::UpdateState() {
    if (challenges == nullptr) return;
    Features::ChallengeInfo info;
    Features::ChallengeRewardInfo reward;
    challenges->ChallengeInfo(challengeId, info);
    challenges->RewardInfo(challengeId, reward);

    canBuyBattlePass.Raise(!reward.BattlePass);
    if (Engine::Animator* look = animator.Get()) look->SetBool("HasBattlePass", reward.BattlePass);
    currentLevel = reward.Level;
    // Both values count from the start of the current level, widened to 64 bits before
    // subtracting. A start of 100, a next score of 300 and a score of 150 give 50 of 200, shown as
    // "50/200" with the bar at 0.25.
    const std::int64_t levelScore = std::int64_t(reward.Score) - reward.StartScore;
    const std::int64_t levelSpan = std::int64_t(reward.NextScore) - reward.StartScore;
    Engine::Log::InfoF("[ChallengeRewardScreen][UpdateState] ChallengeId: {0}. InitialScore: {1}", challengeId.ToString(),
                       reward.StartScore);
    Engine::Log::InfoF("[ChallengeRewardScreen][UpdateState] CurrentLevelScore: {0}. CurrentLevelMaxScore: {1} ", levelScore,
                       levelSpan);
    const std::int32_t size = challenges->RewardTableSize(challengeId);
    // The level is a zero-based row index, so a level equal to the table size means that the track
    // is finished.
    const bool more = currentLevel < size;
    // The bar is full on a finished track, and the test of the span also prevents a division by
    // zero.
    updateProgress.Raise(levelSpan > 0 && more ? static_cast<float>(levelScore) / static_cast<float>(levelSpan) : 1.0F);
    updateTokenCounter.Raise(Framework::TextFormatItem::FromRawText("text", Engine::Format("{0}/{1}", levelScore, levelSpan)));
    updateTimer.Raise(Framework::TextFormatItem::FromTimer("text", info.TimerId, Util::TimerFormat::DDHHMMSS));
    // With 10 rows, level 3 is shown as 4, while a finished track shows 10 and not 11.
    updateLevel.Raise(Framework::TextFormatItem::FromRawText("text", std::to_string(more ? currentLevel + 1 : size)));
    maxProgressReached.Raise(!more);
    challengeEnded.Raise(info.Status() == Features::ChallengeStatus::Ended);

    const std::vector<Features::ChallengeRewardRow> rows = challenges->RewardTable(challengeId, 0, -1);
    if (rows.empty()) Engine::Log::ErrorF("[ChallengeRewardScreen][UpdateState] Rewards missing for challenge: {0}", challengeId.ToString());
    regularReward.clear();
    premiumReward.clear();
    // Each redraw builds a new shared model, so the one given to the list before is not changed in
    // place.
    auto model = std::make_shared<std::vector<ChallengeRewardScrollElementState>>();
    for (const Features::ChallengeRewardRow& row : rows) {
        regularReward.push_back(StateOf(row.Regular, row.Index, false));
        premiumReward.push_back(StateOf(row.Extended, row.Index, true));
        model->push_back({regularReward.back(), premiumReward.back(), row.Index, currentLevel});
    }
    if (rewardList) rewardList->Set(model, -1, -1, 0.0F);
}

void ChallengeRewardScreen::OpenClaimRewardPopup(std::int32_t index, bool isPremium) {
    const std::vector<ChallengeRewardState>& line = isPremium ? premiumReward : regularReward;
    Core::PopUpFactory* popUps = ChallengeModules::Installed().popUps;
    // The state is checked again on the click, and the range test comes before the cast to an
    // unsigned index, so a negative index never reaches the vector. A refused request only leaves
    // a warning in the log.
    if (index >= 0 && index < static_cast<std::int32_t>(line.size()) && line[static_cast<std::size_t>(index)].CanBeClaimed() &&
        challenges != nullptr && popUps != nullptr) {
        ChallengePopUps::ShowChallengeClaimRewardPopUp(*popUps, *challenges, challengeId, line[static_cast<std::size_t>(index)].Reward(),
                                                       isPremium);
        return;
    }
    Engine::Log::WarningF("[BattlePassScreen][OpenClaimRewardPopup] Unexpected reward {0}. Is premium: {1}", index,
                          isPremium ? "True" : "False");
}

// The first close without a battle pass opens the offer instead. Declining it closes this screen,
// buying leaves it open, and a later Close goes straight through.
void ChallengeRewardScreen::Close() {
    Features::ChallengeRewardInfo reward;
    if (challenges != nullptr) challenges->RewardInfo(challengeId, reward);
    Core::PopUpFactory* popUps = ChallengeModules::Installed().popUps;
    // Without a module the reward record keeps its defaults, so the null tests are needed for the
    // window to close anyway.
    if (reward.BattlePass || battlePassWasPromoted || challenges == nullptr || popUps == nullptr) {
        closeScreen.Raise();
        return;
    }
    battlePassWasPromoted = true;
    // The callback holds a Ref and not a plain pointer because this screen may be gone by the time
    // the offer closes.
    ChallengePopUps::ShowChallengeBattlePassPurchasePopUp(
        *popUps, *challenges, challengeId, reward.BattlePassRewardFactor, [self = Engine::Ref<ChallengeRewardScreen>(this)](bool bought) {
            if (ChallengeRewardScreen* screen = self.Get(); screen != nullptr && !bought) screen->closeScreen.Raise();
        });
}

void ChallengeRewardScreen::ShowTooltip(const std::string& textId) {
    if (Engine::Animator* tooltip = tooltipAnimator.Get()) tooltip->SetTrigger(tooltipAnimatorActiveTrigger);
    updateTooltip.Raise(Framework::TextFormatItem::FromTextId(tooltipTextFormatEntityName, textId));
}

void ChallengeRewardScreen::OnProgressBarInfoButtonClick() { ShowTooltip(tooltipProgressBarTextId); }

void ChallengeRewardScreen::OnFreeItemButtonClick() { ShowTooltip(tooltipFreeRewardTextId); }

void ChallengeRewardScreen::OpenPurchaseBattlePassPopup() {
    Features::ChallengeRewardInfo reward;
    if (challenges == nullptr) return;
    challenges->RewardInfo(challengeId, reward);
    if (reward.BattlePass) {
        ShowTooltip(tooltipBattlePassPurchasedTextId);
        return;
    }
    if (Core::PopUpFactory* popUps = ChallengeModules::Installed().popUps) {
        // The empty callback leaves this screen open whether or not the player buys, unlike the
        // offer made by Close.
        ChallengePopUps::ShowChallengeBattlePassPurchasePopUp(*popUps, *challenges, challengeId, reward.BattlePassRewardFactor, {});
    }
}

void ChallengeRewardScreen::AnimateEffectPurchased() { StartRoutine(PurchaseEffect()); }

// Plays the animation row by row. The widgets are gathered before the first wait, so the list is
// not touched again if it is disposed of meanwhile, and each Ref is tested again when its turn
// comes.
Engine::Routine ChallengeRewardScreen::PurchaseEffect() {
    if (!rewardList || rewardList->View() == nullptr) co_return;
    std::vector<Engine::Ref<ChallengeRewardWidget>> premiums;
    rewardList->View()->ForEach([&premiums](ChallengeRewardScrollElement& row) {
        if (ChallengeRewardWidget* premium = row.premiumReward.Get()) premiums.emplace_back(premium);
    });
    for (const Engine::Ref<ChallengeRewardWidget>& premium : premiums) {
        if (ChallengeRewardWidget* widget = premium.Get(); widget != nullptr && widget->animator.Get() != nullptr) {
            widget->animator.Get()->Play("ByPass");
        }
        // The pause follows each gathered widget, even one that has since vanished: 8 rows at 0.1
        // seconds take 0.8 seconds.
        co_await Engine::WaitForSeconds(purchaseEffectSpeed);
    }
}

}  // namespace Varko::Challenge::View
