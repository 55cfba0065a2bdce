/*
 * Runs one visit to the minigame as a chain of coroutines over the views, with the controller
 * supplying results and prices. OnStart enters through IntroductionAsync or RestoreStateAsync, and
 * each shuffle ends in RotateBoxesRoutine, after which no step follows until OnUnboxing reports a
 * pick. The controller's answer, or ResolveLocally without an active controller, sets
 * roundBoxResult, and the opened box decides the way on: another round, the final reward or the
 * restart choice. Routines that run side by side signal each other through shared bool flags, and
 * missing views are skipped.
 */
#include "minigames/collecting/view/CollectingMinigame.h"

#include <memory>

#include "core/counters/Counters.h"
#include "core/features/ICollectWinEffect.h"
#include "core/features/IHints.h"
#include "core/views/focus/FocusElement.h"
#include "core/views/framework/IViewContext.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/scene/GameObject.h"
#include "minigames/IMinigamesViewContext.h"
#include "minigames/collecting/CollectingController.h"
#include "minigames/collecting/view/BottomPanelView.h"
#include "minigames/collecting/view/BoxView.h"
#include "minigames/collecting/view/BoxesGroupView.h"
#include "minigames/collecting/view/BoxesTipView.h"
#include "minigames/collecting/view/CoinsPanelView.h"
#include "minigames/collecting/view/CollectEffects.h"
#include "minigames/collecting/view/NoRewardView.h"
#include "minigames/collecting/view/PiggyBankView.h"
#include "minigames/collecting/view/PiggyFlightView.h"
#include "minigames/collecting/view/RewardFactorView.h"
#include "minigames/collecting/view/RewardInCoinsView.h"
#include "services/ads/InterstitialPlacement.h"
#include "services/screentime/GameTimeMetric.h"
#include "services/screentime/ScreenTimeManager.h"

namespace Varko::Collecting {

using BrisenKovald::Enums::ActionCollectOpenResult;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Server::ItemOrBonus;
using BrisenKovald::Server::ItemUnit;
using View::BoxContentType;
using View::BoxView;
using Resource = View::RewardInResourcesView::Resource;
using Target = View::RewardFactorView::Target;

namespace {

constexpr const char* kActionIconTag = "Varko/FX/ActionIcon";
constexpr const char* kNoAdsHint = "noAds";
constexpr double kOfferDelay = 0.75;

Minigames::IMinigamesViewContext* Minigames() { return Minigames::InstalledMinigamesContextOrNull(); }

Core::Counters* CountersOrNull() {
    auto* context = Framework::GameBehaviour::ContextOrNull();
    return context != nullptr ? context->CountersOrNull() : nullptr;
}

Framework::ScreenTimeManager* ScreenTimeOrNull() {
    auto* context = Minigames();
    return context != nullptr ? context->ScreenTimeOrNull() : nullptr;
}

// Spelled out as a switch so that neither enum depends on the other's numbering: Res_1_1 goes to
// Target0, Res_2_1 to Target1 and Res_3_3 to Target5. A value outside the six gives Target::None.
Target TargetOf(Resource resource) {
    switch (resource) {
        case Resource::Res_2_1: return Target::Target1;
        case Resource::Res_2_2: return Target::Target2;
        case Resource::Res_1_1: return Target::Target0;
        case Resource::Res_3_1: return Target::Target3;
        case Resource::Res_3_2: return Target::Target4;
        case Resource::Res_3_3: return Target::Target5;
    }
    return Target::None;
}

ItemOrBonus Unit(ItemType type, std::int64_t count) { return {ItemUnit::FromCount(type, std::nullopt, count), std::nullopt}; }

}  // namespace

// Copies the view references, the delays and `resumption`. The round's state and the subscription
// handles are left out, so a clone does not try to drop subscriptions that belong to its source.
CollectingMinigame::CollectingMinigame(const CollectingMinigame& other)
    : StageBehaviour(other),
      ICollectingMinigame(other),
      rewardFactor(other.rewardFactor),
      coinsPanel(other.coinsPanel),
      piggyBank(other.piggyBank),
      piggyFlight(other.piggyFlight),
      rewardInResources(other.rewardInResources),
      rewardInCoins(other.rewardInCoins),
      noReward(other.noReward),
      boxesGroup(other.boxesGroup),
      boxesTip(other.boxesTip),
      bottomPanel(other.bottomPanel),
      focusElement(other.focusElement),
      introductionStartDelay(other.introductionStartDelay),
      piggyBankBreakDelay(other.piggyBankBreakDelay),
      piggyRewardStartDelay(other.piggyRewardStartDelay),
      piggyRewardEndDelay(other.piggyRewardEndDelay),
      buttonsShowingDelay(other.buttonsShowingDelay),
      bottomPanelShowingDelay(other.bottomPanelShowingDelay),
      boxesOpenDelay(other.boxesOpenDelay),
      resourcesRewardDelay(other.resourcesRewardDelay),
      resumption(other.resumption) {}

void CollectingMinigame::OnCloned(const Engine::CloneMap& map) {
    rewardFactor = map.Map(rewardFactor);
    coinsPanel = map.Map(coinsPanel);
    piggyBank = map.Map(piggyBank);
    piggyFlight = map.Map(piggyFlight);
    rewardInResources = map.Map(rewardInResources);
    rewardInCoins = map.Map(rewardInCoins);
    noReward = map.Map(noReward);
    boxesGroup = map.Map(boxesGroup);
    boxesTip = map.Map(boxesTip);
    bottomPanel = map.Map(bottomPanel);
    focusElement = map.Map(focusElement);
}

CollectingController* CollectingMinigame::Controller() const {
    auto* context = Minigames();
    return context != nullptr ? context->CollectingOrNull() : nullptr;
}

// The fallback of 1 keeps the division in CoinsStep neutral when there is no controller.
std::int32_t CollectingMinigame::Bet() const {
    const CollectingController* controller = Controller();
    return controller != nullptr ? controller->Bet() : 1;
}

bool CollectingMinigame::HasFocus() const {
    const auto* focus = focusElement.Get();
    return focus != nullptr && focus->HasFocus();
}

// Stage hooks ----------------------------------------------------------------------------------

void CollectingMinigame::OnEnable() {
    StageBehaviour::OnEnable();
    // `counted` remembers that the increment really took place. If the counters are missing now
    // and present at OnDisable, nothing is taken off that was never added.
    if (Core::Counters* counters = CountersOrNull()) {
        counters->Increment(Core::CounterID::NumActiveMinigames);
        counted = true;
    }
}

void CollectingMinigame::OnDisable() {
    if (counted) {
        if (Core::Counters* counters = CountersOrNull()) counters->Decrement(Core::CounterID::NumActiveMinigames);
        counted = false;
    }
    StageBehaviour::OnDisable();
}

void CollectingMinigame::OnAddedToStage() {
    if (Framework::ScreenTimeManager* screenTime = ScreenTimeOrNull()) {
        screenTime->EnterMetric(Framework::GameTimeMetric::collect_screen);
        metricEntered = true;
    }
    // The handlers hold a Ref and test it instead of capturing `this`, so an event that arrives
    // after the screen is destroyed does nothing. The other subscriptions of this class follow the
    // same pattern.
    const Engine::Ref<CollectingMinigame> self(this);
    if (auto* found = rewardInResources.Get()) {
        resourceFactorSubscription = found->ResourceFactorEvent.Subscribe([self](Resource resource) {
            if (auto* screen = self.Get()) screen->OnRewardResourceFactor(resource);
        });
    }
    if (auto* flight = piggyFlight.Get()) {
        beforeStopSubscription = flight->BeforeStopEvent.Subscribe([self] {
            if (auto* screen = self.Get()) screen->OnPiggyFlightBeforeStop();
        });
    }
}

void CollectingMinigame::OnRemovedFromStage() {
    if (auto* found = rewardInResources.Get()) found->ResourceFactorEvent.Unsubscribe(resourceFactorSubscription);
    if (auto* flight = piggyFlight.Get()) flight->BeforeStopEvent.Unsubscribe(beforeStopSubscription);
    // The metric is left only if it was entered, which keeps enter and exit paired even when the
    // screen time service appeared in between.
    if (metricEntered) {
        if (Framework::ScreenTimeManager* screenTime = ScreenTimeOrNull()) screenTime->ExitMetric(Framework::GameTimeMetric::collect_screen);
        metricEntered = false;
    }
}

void CollectingMinigame::OnStart() {
    // The controller's events are subscribed before the routine starts, so no result can arrive
    // unheard. The controller is remembered, because OnSuspend must unsubscribe from this very
    // object and not from whichever one is installed by then.
    if (CollectingController* controller = Controller()) {
        const Engine::Ref<CollectingMinigame> self(this);
        contentSubscription = controller->BoxContentReceivedEvent.Subscribe([self] {
            if (auto* screen = self.Get()) screen->OnBoxContentReceived();
        });
        factorSubscription = controller->FactorChangedEvent.Subscribe([self] {
            if (auto* screen = self.Get()) screen->OnFactorChanged();
        });
        subscribedController = controller;
    }
    selectedBoxIndex = -1;
    isPlaying = false;
    Engine::Log::InfoF("[CollectingMinigame] [OnStart] resumption={0}", resumption);
    StartRoutine(resumption ? RestoreStateAsync() : IntroductionAsync());
    PlaceActionIcon();
}

void CollectingMinigame::OnSuspend() {
    // A controller gone with the context (shutdown) holds no subscription to drop.
    if (subscribedController != nullptr && Controller() == subscribedController) {
        subscribedController->BoxContentReceivedEvent.Unsubscribe(contentSubscription);
        subscribedController->FactorChangedEvent.Unsubscribe(factorSubscription);
    }
    subscribedController = nullptr;
    // Reached with the flag still set when the screen is suspended before the icon has settled;
    // otherwise OnActionIconPlace has already dropped the subscription.
    if (actionIconSubscribed) {
        if (auto* effect = dynamic_cast<Features::ICollectWinEffect*>(actionIcon.Get())) effect->UnsubscribeAfterPlace(actionIconSubscription);
        actionIconSubscribed = false;
    }
}

// Decides how the bank comes into view. With a collect effect on the tagged object, the bank is
// held in its broken state until OnActionIconPlace swaps it in. Without the object, or with an
// object that lacks the effect, there is nothing to wait for and the bank is shown directly.
void CollectingMinigame::PlaceActionIcon() {
    Engine::GameObject* icon = Engine::GameObject::FindWithTag(kActionIconTag);
    View::PiggyBankView* bank = piggyBank.Get();
    if (icon == nullptr) {
        // No collect effect flies in to take the bank's place (a game resumed at the log-in): the
        // bank fades in at once, or it would never be seen.
        if (bank != nullptr) bank->SetAlphaMode(true);
        return;
    }
    for (Engine::Component* component : icon->GetComponents<Engine::Component>()) {
        auto* effect = dynamic_cast<Features::ICollectWinEffect*>(component);
        // The first component that implements the effect is used and the search ends there.
        if (effect == nullptr) continue;
        effect->Place();
        const Engine::Ref<CollectingMinigame> self(this);
        actionIcon = component;
        actionIconSubscription = effect->SubscribeAfterPlace([self] {
            if (auto* screen = self.Get()) screen->OnActionIconPlace();
        });
        actionIconSubscribed = true;
        if (bank != nullptr) {
            bank->SetForcing(true);
            bank->SetBroken(true);
        }
        return;
    }
    if (bank != nullptr) {
        bank->SetAlphaMode(true);
        bank->SetBroken(false);
    }
    Engine::Log::Error("[CollectingMiniGame][OnStart] no anActionIcon");
}

void CollectingMinigame::OnActionIconPlace() {
    // Unsubscribing first makes this a one-time handover: a further placement of the icon does not
    // mend a bank that has been broken since.
    if (actionIconSubscribed) {
        if (auto* effect = dynamic_cast<Features::ICollectWinEffect*>(actionIcon.Get())) effect->UnsubscribeAfterPlace(actionIconSubscription);
        actionIconSubscribed = false;
    }
    if (View::PiggyBankView* bank = piggyBank.Get()) {
        bank->SetAlphaMode(true);
        bank->SetBroken(false);
    }
}

// State ----------------------------------------------------------------------------------------

void CollectingMinigame::ResetState() {
    // Clears the previous round's pick, result and reward before a new one. The introduction, the
    // restored game and each round after a piggy start here. It also empties the bank and opens
    // the boxes with their animation, so a caller that needs other states has to set them
    // afterwards, as RestoreStateAsync does.
    selectedBoxIndex = NoBox;
    restartOffered = false;
    roundBoxResult = BoxContentType::None;
    rewardOfBox.clear();
    if (View::BoxesGroupView* group = boxesGroup.Get()) {
        group->SetBonusForBoxes(false);
        group->SetOverallForBoxes(false);
        group->SetVisible(true);
        group->OpenBoxes(false);
    }
    if (View::PiggyBankView* bank = piggyBank.Get()) {
        bank->ResetContent();
        bank->SetBroken(false);
    }
    if (View::BottomPanelView* panel = bottomPanel.Get()) panel->SetVisible(false);
    if (View::RewardInCoinsView* coins = rewardInCoins.Get()) coins->Hide();
    if (View::NoRewardView* empty = noReward.Get()) empty->Hide();
}

void CollectingMinigame::UpdateRewardFactor() {
    const CollectingController* controller = Controller();
    if (View::RewardFactorView* badge = rewardFactor.Get()) badge->ChangeFactor(controller != nullptr ? controller->Factor() : 1);
}

void CollectingMinigame::UpdatePiggyBankContent() {
    View::PiggyBankView* bank = piggyBank.Get();
    if (bank == nullptr) return;
    // Emptying first keeps a repeated call from adding the bonus pack twice. The pack is read from
    // an active controller only, which is why IntroductionAsync waits for activation before it
    // calls this.
    bank->ResetContent();
    const CollectingController* controller = Controller();
    if (controller != nullptr && controller->Active()) bank->AddContent(controller->BonusPack());
}

void CollectingMinigame::SetRestartPrices() {
    const CollectingController* controller = Controller();
    if (View::NoRewardView* empty = noReward.Get()) {
        // Prices are read anew whenever the choice is prepared. Without a controller both become
        // EMPTY instead of keeping an earlier value.
        empty->SetPrice(controller != nullptr ? controller->ReplayPrice() : ItemUnit::EMPTY);
        empty->SetAltPrice(controller != nullptr ? controller->ReplayAltPrice() : ItemUnit::EMPTY);
    }
}

void CollectingMinigame::ShowRestartChoice(bool buttons) {
    SetRestartPrices();
    if (View::NoRewardView* empty = noReward.Get()) {
        empty->Show();
        empty->SetButtonsVisible(buttons);
    }
    // Payment is accepted exactly when the buttons are shown here, because Pay checks this flag
    // and not the buttons.
    restartOffered = buttons;
    if (View::BoxesGroupView* group = boxesGroup.Get()) group->SetVisible(true);
    if (View::BottomPanelView* panel = bottomPanel.Get()) {
        panel->SelectButton(false);
        panel->SetVisible(true);
    }
}

BoxContentType CollectingMinigame::GetRoundBoxResult() const { return roundBoxResult; }

// Stands in for the server when no controller is active. The outcome depends only on the picked
// index: box 1 holds resources, box 2 the piggy, and box 0 or an unknown box nothing.
void CollectingMinigame::ResolveLocally() {
    rewardOfBox.clear();
    switch (selectedBoxIndex) {
        case 1:
            roundBoxResult = BoxContentType::Resources;
            rewardOfBox = {Unit(ItemType::coins, 100), Unit(ItemType::energy, 10), Unit(ItemType::stars, 10),
                           Unit(ItemType::goldbar, 10), Unit(ItemType::cards, 10)};
            break;
        case 2:
            roundBoxResult = BoxContentType::Piggy;
            break;
        default:
            roundBoxResult = BoxContentType::None;
            break;
    }
}

// Player's operations --------------------------------------------------------------------------

void CollectingMinigame::OnUnboxing(BoxView& box) {
    // Interaction goes off before anything else, so a second press cannot start another pick while
    // this one is being resolved.
    View::BoxesGroupView* group = boxesGroup.Get();
    if (group != nullptr) {
        group->SetInteractiveForBoxes(false);
        group->SetQuestionMarkForBoxes(false);
    }
    // Stored before Select() is called, since the result comes back through OnBoxContentReceived,
    // and OpenBox then reads the index from here.
    selectedBoxIndex = group != nullptr ? group->IndexOfBox(&box) : NoBox;
    CollectingController* controller = Controller();
    if (controller != nullptr && controller->Active()) {
        // The box stays closed until the server's result arrives.
        controller->Select();
        return;
    }
    ResolveLocally();
    StartRoutine(OpenBox());
}

void CollectingMinigame::PayForRestart() { Pay(false); }
void CollectingMinigame::PayAltForRestart() { Pay(true); }

// The two payments differ only in the controller call. Acceptance is not reported back here: the
// watcher sees it when WaitRestart() turns false. Once the watcher has hidden the choice,
// restartOffered is false and further presses are ignored.
void CollectingMinigame::Pay(bool alternative) {
    CollectingController* controller = Controller();
    // Only the restart choice on screen takes a payment: a press made while the empty box's
    // panel still appears would pay while that routine goes on opening the field over the
    // shuffle it starts.
    if (!restartOffered || controller == nullptr || !controller->Active() || !controller->WaitRestart()) return;
    if (alternative) {
        controller->PayAltForRestart();
    } else {
        controller->PayForRestart();
    }
    // Every payment gets its own wait. A watcher still running had given up on the payment before
    // (that is why the choice was back) and only waits for a late acceptance, which the new one
    // waits for as well: one watcher, so one acceptance shuffles once.
    if (restartWatcher.IsRunning()) StopRoutine(restartWatcher);
    restartWatcher = StartRoutine(TryToRotateBoxesAsync());
}

void CollectingMinigame::HideRestartChoice() {
    restartOffered = false;
    if (View::BottomPanelView* panel = bottomPanel.Get()) panel->SetVisible(false);
    if (View::NoRewardView* empty = noReward.Get()) empty->Hide();
}

void CollectingMinigame::FinishGame() {
    // A second press finds isPlaying false and does nothing, so the screen is left once.
    if (!isPlaying) return;
    restartOffered = false;
    if (View::BottomPanelView* panel = bottomPanel.Get()) panel->SetVisible(false);
    if (View::NoRewardView* empty = noReward.Get()) empty->Hide();
    if (View::RewardInCoinsView* coins = rewardInCoins.Get()) coins->Hide();
    CollectingController* controller = Controller();
    // Tells the controller that the pending restart is declined. It is called only while a
    // decision is really open, so leaving after a win does not touch the restart.
    if (controller != nullptr && controller->WaitRestart() && controller->Active()) controller->SkipRestart();
    // Also ends the late-acceptance loop in TryToRotateBoxesAsync, which would otherwise go on and
    // could shuffle on a screen that is being left.
    isPlaying = false;
    // The screen is finished from here on and offers no other way out: a way back asked for while
    // a navigation runs (the one that brought the screen, say) would be refused, so it waits for
    // that navigation to end.
    if (NavigationRuns()) {
        StartRoutine(LeaveAfterNavigation());
    } else {
        Leave();
    }
}

// Without counters no navigation can be seen, so the answer is false and FinishGame leaves at
// once.
bool CollectingMinigame::NavigationRuns() {
    const Core::Counters* counters = CountersOrNull();
    return counters != nullptr && counters->GetValue(Core::CounterID::NumNavigationTasks) >= 1;
}

Engine::Routine CollectingMinigame::LeaveAfterNavigation() {
    while (NavigationRuns()) co_await Engine::NextFrame();
    Leave();
}

void CollectingMinigame::Leave() {
    if (auto* context = Minigames()) {
        context->NavigateBack();
        context->TriggerInterstitial(Ads::InterstitialPlacement::Collect);
    }
}

// Events ---------------------------------------------------------------------------------------

void CollectingMinigame::OnBoxContentReceived() {
    // Turns the controller's round result into the box content that OpenBox shows. The list is
    // cleared first, so an empty box keeps nothing of an earlier round.
    rewardOfBox.clear();
    const CollectingController* controller = Controller();
    if (controller == nullptr) {
        roundBoxResult = BoxContentType::None;
    } else {
        switch (controller->RoundResult()) {
            case ActionCollectOpenResult::Bonus:
                roundBoxResult = BoxContentType::Resources;
                // The round's reward goes in first, which makes the front() calls below valid and
                // gives the coins one place to be added up. A round of 50 coins with a pack of 20
                // coins and 10 energy becomes 70 coins and 10 energy. An extra without an item is
                // appended as it is.
                rewardOfBox.push_back(ItemOrBonus(controller->RoundReward(), std::nullopt));
                for (const ItemOrBonus& extra : controller->RoundBonusPack()) {
                    // Coins join the round's coins when those lead the list.
                    if (extra.ItemType() == ItemType::coins && rewardOfBox.front().ItemType() == ItemType::coins && extra.Item()) {
                        rewardOfBox.front() = ItemOrBonus(rewardOfBox.front().Item()->Add(extra.ItemCount()), std::nullopt);
                    } else {
                        rewardOfBox.push_back(extra);
                    }
                }
                break;
            case ActionCollectOpenResult::Next:
                roundBoxResult = BoxContentType::Piggy;
                rewardOfBox.push_back(ItemOrBonus(controller->RoundReward(), std::nullopt));
                break;
            default:
                roundBoxResult = BoxContentType::None;
                break;
        }
    }
    StartRoutine(OpenBox());
}

void CollectingMinigame::OnRewardResourceFactor(Resource resource) {
    // Started as a routine of its own, so the event returns at once and the factor effects of
    // several resources may overlap.
    if (View::RewardFactorView* badge = rewardFactor.Get()) StartRoutine(badge->ApplyFactorRoutine(TargetOf(resource)));
}

void CollectingMinigame::OnPiggyFlightBeforeStop() {
    // Counterpart of the Lock() in RotateBoxesRoutine for a piggy round. AfterBoxHasOpenedRoutine
    // leaves the badge locked in that case, so the new factor is held back until the flight is
    // about to stop.
    if (View::RewardFactorView* badge = rewardFactor.Get()) badge->Unlock();
}

// Routines -------------------------------------------------------------------------------------

Engine::Routine CollectingMinigame::IntroductionAsync() {
    isPlaying = true;
    ResetState();
    co_await Engine::WaitForSeconds(introductionStartDelay);
    while (Controller() != nullptr && !Controller()->Active()) co_await Engine::NextFrame();
    UpdatePiggyBankContent();
    UpdateRewardFactor();
    auto bubbled = std::make_shared<bool>(false);
    // Runs beside this routine: the bank starts to break once the coins have bubbled, while the
    // panel is still pouring them out.
    StartRoutine(CoinsStep(bubbled));
    while (!*bubbled) co_await Engine::NextFrame();
    auto piggyFalling = std::make_shared<bool>(true);
    // Both conditions are needed. The fall is a separate routine that can outlast the breaking,
    // and the breaking can outlast the fall while the resource box is still changing. Shuffling
    // before both are done would clear boxes that are still being filled.
    const Engine::RoutineHandle breaking = StartRoutine(BreakThenFall(piggyFalling));
    while (breaking.IsRunning() || *piggyFalling) co_await Engine::NextFrame();
    co_await RotateBoxesRoutine();
}

Engine::Routine CollectingMinigame::CoinsStep(std::shared_ptr<bool> bubbled) {
    const std::int32_t bet = Bet();
    const CollectingController* controller = Controller();
    const std::int64_t reward = controller != nullptr ? controller->Reward().Num() : 0;
    // The panel gets the reward per bet unit and multiplies it again itself: a reward of 300 at
    // bet 3 passes 100, and the counter ends at 300. A bet of 0 gives 0 instead of a division by
    // zero.
    const std::int64_t coins = bet != 0 ? reward / bet : 0;
    if (View::CoinsPanelView* panel = coinsPanel.Get()) {
        // Named: this compiler destroys a lambda temporary of a co_await expression twice.
        std::function<void()> afterCoinsBubble = [bubbled] { *bubbled = true; };
        Engine::Routine show = panel->Show(coins, bet, std::move(afterCoinsBubble));
        co_await std::move(show);
    }
    // Without the panel nothing would end the wait.
    *bubbled = true;
    if (View::BoxesGroupView* group = boxesGroup.Get()) {
        // Coins in box 2 are also what makes GetBoxIndexForPlaceResource choose that box for the
        // bank's resources.
        if (BoxView* box = group->GetBoxOrNull(2)) co_await box->ChangeContentRoutine(BoxContentType::Coins);
    }
}

Engine::Routine CollectingMinigame::BreakPiggyAndStartResources(std::function<void()> allStarted) {
    co_await Engine::WaitForSeconds(piggyBankBreakDelay);
    View::BoxesGroupView* group = boxesGroup.Get();
    // Asked after the delay and not before it, so that the choice reflects what the boxes show
    // when the bank breaks.
    const std::int32_t resourceBox = group != nullptr ? group->GetBoxIndexForPlaceResource() : NoBox;
    if (View::PiggyBankView* bank = piggyBank.Get()) {
        // Only box 0 takes the Right variant. Box 2 and both "no box" values use Left, so the bank
        // still breaks when no box can receive the resources.
        const auto type = resourceBox == 0 ? View::FlyingResourceType::Right : View::FlyingResourceType::Left;
        Engine::Routine breaking = bank->BreakPiggyAndStartResourcesRoutine(type, std::move(allStarted));
        co_await std::move(breaking);
    }
    // The test removes NoBox, which is negative. NoBoxPastTheEnd passes it, but GetBoxOrNull finds
    // no such index and returns null, so no box changes in either case.
    if (resourceBox >= 0 && group != nullptr) {
        if (BoxView* box = group->GetBoxOrNull(resourceBox)) co_await box->ChangeContentRoutine(BoxContentType::Resources);
    }
}

// Starts the little piggy's fall as soon as the bank reports that its resources are on the way, so
// both movements overlap. Returning from here does not mean that the piggy has landed; callers
// have to watch `piggyFalling` for that.
Engine::Routine CollectingMinigame::BreakThenFall(std::shared_ptr<bool> piggyFalling) {
    auto fallStarted = std::make_shared<bool>(false);
    const Engine::Ref<CollectingMinigame> self(this);
    // May be called twice, by the bank and by the fallback at the end. fallStarted lets the first
    // call through and makes the second do nothing.
    std::function<void()> startFall = [self, fallStarted, piggyFalling] {
        CollectingMinigame* screen = self.Get();
        if (*fallStarted || screen == nullptr) return;
        *fallStarted = true;
        screen->StartRoutine(screen->StartFlyingLittlePiggyRoutine(piggyFalling));
    };
    Engine::Routine breaking = BreakPiggyAndStartResources(startFall);
    co_await std::move(breaking);
    // A bank that never reported its flights (no emitter) must not hold the game up.
    startFall();
}

// Clears `piggyFalling` as its last step, whether or not the bank and the boxes exist, because the
// introduction and the piggy round both loop on that flag. A new early return would have to clear
// it too.
Engine::Routine CollectingMinigame::StartFlyingLittlePiggyRoutine(std::shared_ptr<bool> piggyFalling) {
    co_await Engine::NextFrame();
    if (View::PiggyBankView* bank = piggyBank.Get()) {
        bank->SetBroken(true);
        co_await bank->PiggyFallRoutine();
    }
    if (View::BoxesGroupView* group = boxesGroup.Get()) {
        BoxView* box = group->GetBoxOrNull(1);
        if (box != nullptr && box->Visible()) co_await box->ChangeContentRoutine(BoxContentType::Piggy);
    }
    *piggyFalling = false;
}

Engine::Routine CollectingMinigame::RotateBoxesRoutine() {
    // Awaited first: the tip and the badge lock belong to the moment when the boxes accept a
    // press. The badge stays locked until the opened box or the piggy's flight unlocks it.
    if (View::BoxesGroupView* group = boxesGroup.Get()) co_await group->RotateBoxesRoutine();
    if (View::RewardFactorView* badge = rewardFactor.Get()) badge->Lock();
    if (View::BoxesTipView* tip = boxesTip.Get()) tip->SetVisible(true);
    if (View::BottomPanelView* panel = bottomPanel.Get()) panel->SetVisible(false);
    Engine::Log::Info("[CollectingMinigame] [RotateBoxes] a pick is due");
}

Engine::Routine CollectingMinigame::OpenBox() {
    if (View::BoxesTipView* tip = boxesTip.Get()) tip->SetVisible(false);
    View::BoxesGroupView* group = boxesGroup.Get();
    BoxView* box = group != nullptr ? group->GetBoxOrNull(selectedBoxIndex) : nullptr;
    const BoxContentType content = GetRoundBoxResult();
    // Contents are set while the boxes are still closed. The picked one gets the result, and the
    // others get the fillers that OpenBoxes reveals later in the round.
    if (group != nullptr) group->SetContentForBoxes(selectedBoxIndex, content, false);
    // Without a box to open there is no further step, and the round stops here.
    if (box == nullptr) co_return;
    co_await box->OpenRoutine();
    co_await AfterBoxHasOpenedRoutine(box);
}

Engine::Routine CollectingMinigame::AfterBoxHasOpenedRoutine(BoxView* box) {
    box->SetOverall(true);
    // Read before the first wait, so the branch below follows what the box held when it opened.
    const BoxContentType content = box->ContentType();
    co_await Engine::NextFrame();
    // Returns ahead of the Unlock() below, because in a piggy round the badge is released by
    // OnPiggyFlightBeforeStop.
    if (content == BoxContentType::Piggy) {
        co_await PiggyRewardRoutine(box);
        co_return;
    }
    if (View::RewardFactorView* badge = rewardFactor.Get()) badge->Unlock();
    if (content == BoxContentType::Resources) {
        co_await FullOfRewardRoutine(box);
    } else if (content == BoxContentType::None) {
        co_await NoRewardRoutine();
    }
}

Engine::Routine CollectingMinigame::PiggyRewardRoutine(BoxView* box) {
    co_await Engine::WaitForSeconds(piggyRewardStartDelay);
    // The box is emptied just before the flight starts, so the piggy is not seen in the box and in
    // the air at the same time.
    box->SetContent(BoxContentType::None);
    if (View::PiggyFlightView* flight = piggyFlight.Get()) co_await flight->StartFlightRoutine(selectedBoxIndex);
    if (View::PiggyBankView* bank = piggyBank.Get()) bank->Show();
    // Waits for the badge to take over its new factor, released during the flight, before the
    // other boxes open.
    if (View::RewardFactorView* badge = rewardFactor.Get()) co_await badge->WaitToUpdateState();
    co_await Engine::WaitForSeconds(boxesOpenDelay);
    if (View::BoxesGroupView* group = boxesGroup.Get()) group->OpenBoxes(false);
    co_await Engine::WaitForSeconds(piggyRewardEndDelay);
    co_await PiggyRoundRoutine();
}

Engine::Routine CollectingMinigame::PiggyRoundRoutine() {
    // The bank is not refilled: a later round's break releases nothing.
    ResetState();
    UpdateRewardFactor();
    auto piggyFalling = std::make_shared<bool>(true);
    Engine::Routine breaking = BreakThenFall(piggyFalling);
    co_await std::move(breaking);
    while (*piggyFalling) co_await Engine::NextFrame();
    // The chain does not grow from round to round: this returns once the boxes accept a pick, and
    // the next piggy round starts from a fresh OpenBox routine.
    co_await RotateBoxesRoutine();
}

Engine::Routine CollectingMinigame::FullOfRewardRoutine(BoxView* box) {
    if (View::RewardInResourcesView* items = rewardInResources.Get()) co_await items->ShowRoutine(rewardOfBox);
    const CollectingController* controller = Controller();
    const std::int32_t factor = controller != nullptr ? controller->Factor() : 1;
    // With a factor of 1 there is nothing to multiply, and the items go from being shown straight
    // to the delay and the hiding.
    if (factor > 1) {
        if (View::RewardInResourcesView* items = rewardInResources.Get()) co_await items->MultiplyRoutine(factor);
    }
    co_await Engine::WaitForSeconds(resourcesRewardDelay);
    if (View::RewardInResourcesView* items = rewardInResources.Get()) co_await items->HideRoutine();
    const std::int64_t coins = controller != nullptr ? controller->RoundReward().Num() : 1;
    // A round without coins skips the coin effect and the counter and goes on to the final reward.
    if (coins <= 0) {
        co_await FinalRewardRoutine();
        co_return;
    }
    View::CollectEffects::Sound("CollectBoxCoins");
    co_await box->ShowCoinsEffectRoutine();
    if (View::RewardInCoinsView* counter = rewardInCoins.Get()) co_await counter->ShowRoutine(coins);
    // The counter first shows the plain amount, and then the badge is applied to it: 50 coins with
    // a factor of 3 run from 50 to 150.
    if (factor >= 2) {
        if (View::RewardFactorView* badge = rewardFactor.Get()) co_await badge->ApplyFactorRoutine();
        if (View::RewardInCoinsView* counter = rewardInCoins.Get()) {
            counter->Bubble();
            co_await counter->ChangeCounterRoutine(factor * coins);
        }
    }
    co_await FinalRewardRoutine();
}

Engine::Routine CollectingMinigame::FinalRewardRoutine() {
    CollectingController* controller = Controller();
    // Without a positive reward the offer, the claim and the counter's title are all skipped, and
    // only the field is opened.
    if (controller != nullptr && controller->Reward().Num() > 0) {
        auto* context = Minigames();
        const Features::IHints* hints = context != nullptr ? context->HintsOrNull() : nullptr;
        // Missing hints count as "not active", so the offer is shown. With the hint active there
        // is no popup, and a reward that is ready is collected directly.
        if (hints == nullptr || !hints->CheckHintActive(kNoAdsHint)) {
            co_await Engine::WaitForSeconds(kOfferDelay);
            co_await controller->ShowOfferPopupRoutine();
            const ItemUnit total = controller->GetTotalReward();
            if (View::RewardInCoinsView* counter = rewardInCoins.Get()) {
                // The total is read after the popup has closed. The counter runs only if that
                // differs from what it shows.
                if (total.Num() != counter->Value()) co_await counter->ChangeCounterRoutine(total.Num());
            }
        } else if (controller->ReadyToClaim()) {
            controller->CollectReward();
        }
        if (View::RewardInCoinsView* counter = rewardInCoins.Get()) counter->SetTitleVisible(true);
    }
    co_await OpenTheFieldRoutine(true);
}

// Shared end of won and lost rounds: the badge goes away, the remaining boxes open, and after a
// delay the panel offers the matching button.
Engine::Routine CollectingMinigame::OpenTheFieldRoutine(bool won) {
    if (View::RewardFactorView* badge = rewardFactor.Get()) {
        badge->SetVisible(false);
        co_await Engine::NextFrame();
    }
    if (View::BoxesGroupView* group = boxesGroup.Get()) co_await group->OpenBoxesRoutine();
    co_await Engine::WaitForSeconds(bottomPanelShowingDelay);
    if (View::BottomPanelView* panel = bottomPanel.Get()) {
        panel->SelectButton(won);
        panel->SetVisible(true);
    }
    Engine::Log::InfoF("[CollectingMinigame] [OpenTheField] the {0} OK", won ? "green" : "red");
}

Engine::Routine CollectingMinigame::NoRewardRoutine() {
    // Prices are set before the view appears, so it does not come up with those of an earlier
    // round.
    SetRestartPrices();
    if (View::NoRewardView* empty = noReward.Get()) co_await empty->ShowRoutine();
    co_await OpenTheFieldRoutine(false);
    co_await Engine::WaitForSeconds(buttonsShowingDelay);
    if (View::NoRewardView* empty = noReward.Get()) empty->SetButtonsVisible(true);
    // Set last, once the field is open and the buttons are visible, so a payment cannot start a
    // shuffle while this routine is still running.
    restartOffered = true;
}

// Waits for the payment to be accepted, in two stages. For up to AutoRotationTimeOut the choice
// stays hidden; after that it comes back so the player can act, while the routine goes on watching
// for a late acceptance.
Engine::Routine CollectingMinigame::TryToRotateBoxesAsync() {
    HideRestartChoice();
    if (View::BoxesGroupView* group = boxesGroup.Get()) group->SetVisible(true);
    double elapsed = 0;
    while (Controller() != nullptr && Controller()->WaitRestart() && elapsed < AutoRotationTimeOut) {
        co_await Engine::NextFrame();
        elapsed += Engine::Time::DeltaTime();
    }
    // The loop above ends on acceptance and on timeout alike, and this check tells them apart. A
    // controller that has gone counts as accepted here, so the game does not stall.
    if (Controller() == nullptr || !Controller()->WaitRestart()) {
        co_await RotateBoxesRoutine();
        co_return;
    }
    ShowRestartChoice(true);
    // The payment is not repeated; an acceptance that comes late still gives the round paid for.
    while (isPlaying && Controller() != nullptr && Controller()->WaitRestart()) co_await Engine::NextFrame();
    // The late wait also ends when the player finishes the game or the controller goes away, and
    // neither may lead to a shuffle.
    if (!isPlaying || Controller() == nullptr) co_return;
    HideRestartChoice();
    co_await RotateBoxesRoutine();
}

// Rebuilds the screen for a resumed game without replaying the coins or the breaking bank. A
// reward ready to claim takes precedence over a pending restart, and when neither applies the game
// continues with a new pick.
Engine::Routine CollectingMinigame::RestoreStateAsync() {
    isPlaying = true;
    ResetState();
    CollectingController* controller = Controller();
    if (controller == nullptr) co_return;
    View::PiggyBankView* bank = piggyBank.Get();
    View::BoxesGroupView* group = boxesGroup.Get();
    if (bank != nullptr) {
        // Forcing comes first, so the bank appears already broken instead of playing its breaking
        // animation.
        bank->SetForcing(true);
        bank->SetBroken(true);
    }
    const bool won = controller->Active() && controller->ReadyToClaim();
    Engine::Log::InfoF("[CollectingMinigame] [RestoreState] {0}", won ? "won: waits for the claim"
                                                                     : controller->WaitRestart() ? "lost: waits for the restart decision"
                                                                                                 : "a round waits for a pick");
    if (!controller->WaitRestart() && !won) {
        UpdateRewardFactor();
        // ResetState has just opened the boxes, so they are forced shut before the shuffle closes
        // and turns them in the usual way.
        if (group != nullptr) group->CloseBoxes(true);
        co_await Engine::WaitForSeconds(introductionStartDelay);
        co_await RotateBoxesRoutine();
    } else if (!won) {
        if (group != nullptr) group->CloseBoxes(true);
        ShowRestartChoice(true);
        // The badge is hidden here as OpenTheFieldRoutine would have done, since that routine is
        // not run for a restored loss.
        if (View::RewardFactorView* badge = rewardFactor.Get()) badge->SetVisible(false);
    } else {
        if (group != nullptr) {
            group->CloseBoxes(true);
            co_await Engine::NextFrame();
            // The index of the original pick is not known after a restore, so the middle box is
            // opened in its place. The counter then shows the whole reward at once, without
            // counting up round by round.
            if (BoxView* box = group->GetBoxOrNull(1)) co_await box->OpenRoutine();
        }
        if (View::RewardInCoinsView* counter = rewardInCoins.Get()) co_await counter->ShowRoutine(controller->Reward().Num());
        co_await FinalRewardRoutine();
    }
}

}  // namespace Varko::Collecting
