/*
 * Runs the build screen of one location: it draws the field items, turns taps into builds, and
 * presents rewards and the location's completion. A tap marks its card as building; the item
 * update that follows then plays the build animation, while other updates redraw the item
 * directly. Reward and completion windows go through the action queue so that they wait for
 * running animations. The screen counts the bar blocks and ad rewards it still owes and gives them
 * back when it leaves the stage or is disabled. Delayed callbacks reach the screen through checked
 * references.
 */
#include "locations/build/LocationBuildNew.h"

#include <algorithm>
#include <numeric>

#include "assets/animation/IAnimationComplete.h"
#include "core/actions/ActionQueue.h"
#include "core/counters/Counters.h"
#include "core/features/IAdvCoinsEffect.h"
#include "core/features/IHints.h"
#include "core/features/IPlayerData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/animation/Animator.h"
#include "engine/routines/Routine.h"
#include "engine/scene/GameObject.h"
#include "locations/build/BuildCard.h"
#include "locations/build/BuildPanel.h"
#include "locations/build/IBuildPopUps.h"
#include "locations/build/IBuildScreenContext.h"
#include "locations/field/FieldController.h"
#include "locations/field/FieldItemPawnDesc.h"
#include "locations/model/FieldItemAspect.h"
#include "locations/model/FieldItemManager.h"
#include "locations/model/LocationAspect.h"
#include "locations/model/LocationManager.h"
#include "popups/factory/PopUpFactory.h"
#include "services/screentime/GameTimeMetric.h"
#include "services/screentime/ScreenTimeManager.h"
#include "widgets/WidgetContext.h"
#include "widgets/delivery/TransformSpace.h"
#include "widgets/effects/EffectSystem.h"

namespace Varko::Locations {

using BrisenKovald::Enums::ItemType;
using Framework::GameTimeMetric;

// Shared by all instances; `enabledCounted` records whether this one is included in it.
int LocationBuildNew::enabledScreens = 0;

namespace {
// Searches depth first: the object's own components, then each child's subtree in order. The first
// match wins, and null means that nothing in the tree reports an end.
Framework::Animation::IAnimationComplete* AnimationCompleteOf(Engine::GameObject& object) {
    for (Engine::Component* component : object.AllComponents()) {
        if (auto* complete = dynamic_cast<Framework::Animation::IAnimationComplete*>(component)) return complete;
    }
    for (Engine::GameObject* child : object.Children()) {
        if (auto* complete = AnimationCompleteOf(*child)) return complete;
    }
    return nullptr;
}
}  // namespace

// Takes over the template references and the header flag only. Counters, subscription ids and
// manager pointers start fresh in the clone and are filled by its own `Awake`, `OnEnable` and
// `OnAddedToStage`.
LocationBuildNew::LocationBuildNew(const LocationBuildNew& other)
    : LocationMode(other),
      adCoinsFxTemplate(other.adCoinsFxTemplate),
      buildPanel(other.buildPanel),
      saluteFx(other.saluteFx),
      mainHud(other.mainHud) {}

LocationBuildNew::~LocationBuildNew() = default;

void LocationBuildNew::OnCloned(const Engine::CloneMap& map) {
    LocationMode::OnCloned(map);
    adCoinsFxTemplate = map.Map(adCoinsFxTemplate);
    buildPanel = map.Map(buildPanel);
    saluteFx = map.Map(saluteFx);
}

// The managers raise events for other locations too, so handlers use this to drop them, along with
// null aspects.
bool LocationBuildNew::Mine(const FieldItemAspect* aspect) const {
    return aspect != nullptr && aspect->LocationId() == activeLocationID;
}

void LocationBuildNew::Awake() {
    context = InstalledBuildScreenContextOrNull();
    locations = context != nullptr ? context->LocationManagerOrNull() : nullptr;
    fieldItems = context != nullptr ? context->FieldItemManagerOrNull() : nullptr;
    if (locations != nullptr) {
        // The location is read once here, and the handlers below compare against this stored id
        // without asking for the active location again.
        activeLocationID = locations->ActiveLocation();
        isLastLocation = activeLocationID == locations->LastLocation();
    }
}

void LocationBuildNew::OnEnable() {
    LocationMode::OnEnable();
    ++enabledScreens;
    enabledCounted = true;
    if (BuildPanel* panel = buildPanel.Get()) {
        buildId = panel->EvOnBuild.Subscribe([this](BuildCard& card) { OnBuildClick(&card); });
    }
    if (locations != nullptr) {
        advCoinsId = locations->evAdvCoins.Subscribe([this](const BrisenKovald::Server::ItemUnit& prize) { OnAdvCoins(prize); });
    }
}

void LocationBuildNew::OnDisable() {
    // The flag keeps a disable without a counted enable from lowering the shared number.
    if (enabledCounted) --enabledScreens;
    enabledCounted = false;
    if (BuildPanel* panel = buildPanel.Get()) panel->EvOnBuild.Unsubscribe(buildId);
    if (locations != nullptr) locations->evAdvCoins.Unsubscribe(advCoinsId);
    // Routines stop with the screen: an effect still running no longer reports its end.
    ReleaseAdReward();
    LocationMode::OnDisable();
}

void LocationBuildNew::OnAddedToStage() {
    if (locations == nullptr || fieldItems == nullptr) return;
    // Recorded on entry, before anything is built here, because `CompletionSequence` later uses it
    // to tell a first completion from a repeated one.
    locationWasCompleted = locations->WasCompleted(activeLocationID);
    subscribedForStage = true;
    updateId = fieldItems->FieldItemUpdate.Subscribe([this](FieldItemAspect* aspect) { OnFieldItemUpdate(aspect); });
    removeId = fieldItems->FieldItemRemove.Subscribe([this](FieldItemAspect* aspect) { OnFieldItemRemove(aspect); });
    // Scores fly only for this location and only when positive. The build event passes its
    // decoration on, while the repair event below passes 0.
    builtId = fieldItems->FieldItemBuilt.Subscribe(
        [this](std::int32_t scores, std::int32_t location, FieldItemPosition position, std::int32_t, std::int32_t decoration,
               const auto&) {
            if (location != activeLocationID || scores <= 0) return;
            if (FieldController* field = Field.Get()) field->InstantiateTournamentScoresFx(position, scores, decoration);
        });
    repairId = fieldItems->FieldItemRepair.Subscribe(
        [this](std::int32_t scores, std::int32_t location, FieldItemPosition position, std::int32_t, const auto&) {
            if (location != activeLocationID || scores <= 0) return;
            if (FieldController* field = Field.Get()) field->InstantiateTournamentScoresFx(position, scores, 0);
        });
    // Kept until the completion step shows it, since the step runs later from the queue.
    scoresId = fieldItems->ScoreForLocationCompleted.Subscribe([this](std::int32_t scores) {
        if (scores > 0) scoresForLocationCompleted = scores;
    });
    progressId = locations->LocationProgressRewardRecieved.Subscribe(
        [this](std::int32_t location, std::int32_t, const std::vector<BrisenKovald::Server::ItemOrBonus>& rewards) {
            OnProgressReward(location, rewards);
        });
    // A location already built on entry must not play its completion; with the flag set, the
    // queued step returns at once.
    if (locations->IsBuiltLocation(activeLocationID)) locationCompletedAnimationShowed = true;
    for (FieldItemAspect* aspect : fieldItems->GetAllItems(activeLocationID)) UpdateItemView(*aspect);
    // Picks up a reward still uncollected from earlier. It comes after the subscriptions, so a
    // reward event raised during the collection is heard.
    TryCollectProgressReward();
}

void LocationBuildNew::OnRemovedFromStage() {
    // `OnAddedToStage` returns early without its managers, so the flag tells whether there are ids
    // to give back.
    if (subscribedForStage && fieldItems != nullptr && locations != nullptr) {
        fieldItems->FieldItemUpdate.Unsubscribe(updateId);
        fieldItems->FieldItemRemove.Unsubscribe(removeId);
        fieldItems->FieldItemBuilt.Unsubscribe(builtId);
        fieldItems->FieldItemRepair.Unsubscribe(repairId);
        fieldItems->ScoreForLocationCompleted.Unsubscribe(scoresId);
        locations->LocationProgressRewardRecieved.Unsubscribe(progressId);
    }
    subscribedForStage = false;
    Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull();
    // Returns each block still held for a reward window. With two rewards pending, `barsBlocked`
    // goes from 2 to 0 with two unblock calls, and the windows' own callbacks then find 0 and do
    // not unblock again.
    while (barsBlocked > 0) {
        --barsBlocked;
        Engine::Log::InfoF("[LocationBuild][OnRemovedFromStage] EffectSystem.UnblockBars barsBlocked {0}", barsBlocked);
        if (effects != nullptr) effects->UnblockBars();
    }
}

void LocationBuildNew::OnStart() {
    if (context == nullptr) return;
    if (Core::Counters* counters = context->CountersOrNull()) counters->Increment(Core::CounterID::LocationBuild, 1);
    if (auto* screenTime = context->ScreenTimeOrNull()) {
        // `OnSuspend` picks the metric by the same flag, set in `Awake`, so the metric that is
        // left is the one entered here.
        screenTime->EnterMetric(isLastLocation ? GameTimeMetric::build_last : GameTimeMetric::build_repair);
    }
}

void LocationBuildNew::OnSuspend() {
    if (context == nullptr) return;
    if (Core::Counters* counters = context->CountersOrNull()) counters->Decrement(Core::CounterID::LocationBuild, 1);
    if (auto* screenTime = context->ScreenTimeOrNull()) {
        screenTime->ExitMetric(isLastLocation ? GameTimeMetric::build_last : GameTimeMetric::build_repair);
    }
}

void LocationBuildNew::UpdateItemView(FieldItemAspect& aspect) {
    FieldController* field = Field.Get();
    if (field == nullptr) return;
    FieldItemPawnDesc desc;
    desc.Position = aspect.Position();
    desc.Level = aspect.Level();
    desc.DecorMask = aspect.Decorations().Mask;
    desc.Damaged = aspect.NeedFix();
    desc.FadeOut = false;
    Engine::Ref<LocationBuildNew> self(this);
    // The action is handed to the field with a checked reference, so a tap after the screen is
    // gone does nothing.
    desc.ClickAction = [self](FieldItemPosition position) {
        if (LocationBuildNew* screen = self.Get()) screen->OnPawnClick(position);
    };
    field->DisplayFieldItem(desc, !aspect.NeedFix());
}

void LocationBuildNew::OnPawnClick(FieldItemPosition position) {
    BuildPanel* panel = buildPanel.Get();
    BuildCard* card = panel != nullptr ? panel->GetCard(position) : nullptr;
    if (card == nullptr) return;
    // A tap on the field takes the same path as the card's build button; if the card cannot build
    // now, its bubble draws attention to it instead.
    if (card->CanBuild()) {
        OnBuildClick(card);
    } else {
        panel->BubbleCard(position);
    }
}

void LocationBuildNew::OnBuildClick(BuildCard* card) {
    if (card == nullptr || card->Aspect() == nullptr) {
        Engine::Log::Info("[LocationBuildNew] [OnBuildClick] !card || card.Aspect == null");
        return;
    }
    FieldItemAspect& aspect = *card->Aspect();
    // A refused build stops here, before any star, counter or card state has changed.
    if (!aspect.BuildNext()) {
        Engine::Log::Info("[LocationBuildNew] [OnBuildClick] Can't build!'");
        return;
    }
    Features::IPlayerData* player = context != nullptr ? context->FeaturePlayerDataOrNull() : nullptr;
    const BrisenKovald::Server::ItemUnit cost = aspect.EffectiveNextCost();
    if (player != nullptr && player->CanSpend(cost) && !aspect.Completed()) {
        // One star flies for each card counted on the build card; a damaged item, or a card with a
        // count of 0, sends none.
        if (locations != nullptr && locations->CardsNeedToRepair(activeLocationID) && card->CardsCount() > 0 && !aspect.NeedFix()) {
            FlyStars(card->StarPosition(), card->CardsCount());
        }
        if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) {
            // The amount is negative because it is spent: a cost of 50 animates the counter by
            // -50.
            effects->AnimateCounter(cost.ItemType(), -cost.Num(), -1);
        }
        if (context != nullptr) context->TutorialOnPurchase();
        // `OnFieldItemUpdate` checks this mark to choose the build animation over a plain redraw.
        card->SetBuildingInProcess(true);
    }
    Features::IHints* hints = context != nullptr ? context->HintsOrNull() : nullptr;
    if (hints != nullptr && hints->CheckHintActive(BuildPanel::NO_ENERGY_HINT)) hints->KillHint(BuildPanel::NO_ENERGY_HINT);
}

// Sends the stars one by one through a single delivery window and blocks the bars until the last
// has landed. The shared counter holds the stars still in flight: for three stars it rises to 3,
// and the landing that brings it to 0 unblocks the bars.
void LocationBuildNew::FlyStars(Engine::Vector3 from, int starCount) {
    IBuildPopUps* popUps = context != nullptr ? context->BuildPopUpsOrNull() : nullptr;
    if (popUps == nullptr || starCount <= 0) return;
    std::vector<std::pair<int, int>> keyed;
    // Sorting the indices by random keys shuffles the order of the carriers; equal keys keep their
    // index order.
    for (int i = 0; i < starCount; ++i) keyed.emplace_back(Engine::Random::Range(0, 1 << 30), i);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Taking the shuffled index modulo 5 spreads the carriers evenly. Up to five stars all get
    // different ones, and seven stars use 0 to 4 once and then 0 and 1 again, in mixed order.
    const auto carrier = [&](int i) { return IBuildPopUps::STAR_CARRIER_TYPE + std::to_string(keyed[static_cast<std::size_t>(i)].second % IBuildPopUps::STAR_CARRIERS); };
    // Shared with the landing callbacks, which may outlive the screen.
    auto counter = std::make_shared<int>(0);
    const auto onMoveStop = [counter] {
        if (--*counter > 0) return;
        Engine::Log::InfoF("[LocationBuild] [FlyStars] {0} EffectSystem.UnblockBars", *counter);
        if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) effects->UnblockBars();
    };
    IBuildPopUps::MoreDeliveries more = popUps->ShowDeliveryPopup(ItemType::stars, from, carrier(0), onMoveStop);
    // An empty result means that no star flew and the landing callback will not come, so the bars
    // must not be blocked.
    if (!more) return;
    *counter = 1;
    Engine::Log::InfoF("[LocationBuild] [FlyStars] {0} EffectSystem.BlockBars", *counter);
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) effects->BlockBars();
    for (int i = 1; i < starCount; ++i) {
        // Raised before the send, because a unit that cannot fly calls `onMoveStop` at once;
        // otherwise that call could bring the count to 0 while the first star is still flying.
        ++*counter;
        more(carrier(i), onMoveStop);
    }
}

void LocationBuildNew::OnFieldItemUpdate(FieldItemAspect* aspect) {
    if (!Mine(aspect)) return;
    BuildPanel* panel = buildPanel.Get();
    // For a build started from this screen the redraw waits for the end of the animation; drawing
    // now would show the new level too early.
    if (panel != nullptr && panel->BuildingInProcess(aspect->Position())) {
        AnimateBuildProcess(*aspect);
    } else {
        UpdateItemView(*aspect);
    }
    if (panel != nullptr) panel->OnAspectUpdated(aspect->Position());
    CheckCompletion();
}

void LocationBuildNew::OnFieldItemRemove(FieldItemAspect* aspect) {
    if (!Mine(aspect)) return;
    if (BuildPanel* panel = buildPanel.Get()) panel->OnAspectRemoved(aspect->Position());
    if (FieldController* field = Field.Get()) field->DestroyFieldItem(aspect->Position(), false);
}

// Plays the panel's build animation toward the item's slot, then redraws the item and checks for a
// progress reward. Without a field the slot is the zero vector.
void LocationBuildNew::AnimateBuildProcess(FieldItemAspect& aspect) {
    Engine::Log::Info("[LocationBuildNew] [AnimateBuildProcess]");
    FieldController* field = Field.Get();
    BuildPanel* panel = buildPanel.Get();
    if (panel == nullptr) return;
    const FieldItemPosition position = aspect.Position();
    const Engine::Vector3 slot = field != nullptr ? field->GetFieldItemSlotCoords(position) : Engine::Vector3{};
    Engine::Ref<LocationBuildNew> self(this);
    panel->AnimateBuildProcess(position, slot, [self, position] {
        LocationBuildNew* screen = self.Get();
        if (screen == nullptr) return;
        FieldItemAspect* current = nullptr;
        // The item is looked up again by position, because it may have been removed or replaced
        // while the animation ran.
        if (screen->fieldItems != nullptr && screen->fieldItems->TryGetItem(current, screen->activeLocationID, position)) {
            screen->UpdateItemView(*current);
        }
        screen->TryCollectProgressReward();
    });
}

// Starts the collection only; the rewards are shown by `OnProgressReward` when the location
// manager announces them.
void LocationBuildNew::TryCollectProgressReward() {
    LocationAspect* location = locations != nullptr ? locations->GetLocationOrNull(activeLocationID) : nullptr;
    if (location == nullptr || !location->HasProgressReward()) return;
    location->CollectReward();
    Engine::Log::Info("[LocationBuildNew] [AnimateBuildProcess] locationAspect.CollectReward!'");
}

void LocationBuildNew::OnProgressReward(std::int32_t location, const std::vector<BrisenKovald::Server::ItemOrBonus>& rewards) {
    if (location != activeLocationID || context == nullptr) return;
    Engine::Log::Info("[LocationBuildNew] [OnLocationProgressRewardRecieved] EffectSystem.BlockBars");
    // The bars stay blocked from here until the chest closes, so they do not show the new amounts
    // before the player has seen the reward. `barsBlocked` counts these blocks so that leaving the
    // stage can undo them.
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) effects->BlockBars();
    ++barsBlocked;
    LocationAspect* aspect = locations != nullptr ? locations->GetLocationOrNull(location) : nullptr;
    const std::size_t thresholds = aspect != nullptr ? aspect->ProgressPercents().size() : 0;
    if (thresholds == 0) {
        Engine::Log::Error("[LocationBuildNew] [OnLocationProgressRewardRecieved] aspect.ProgressPercents.Count == 0");
    }
    // Turns the number of thresholds into the last index, so 4 gives 3; the clamp keeps an empty
    // list at 0 instead of -1.
    const int prizeIndex = std::max(static_cast<int>(thresholds) - 1, 0);
    Core::ActionQueue* queue = context->ActionQueueOrNull();
    if (queue == nullptr) return;
    Engine::Ref<LocationBuildNew> self(this);
    // Copied out of the screen so that the queued window can open without reading a member of a
    // screen that may be gone by then.
    IBuildScreenContext* installed = context;
    queue->Enqueue(WINDOW_PRIORITY, Core::PopUpFactory::NOT_ANIMATING, [self, installed, rewards, prizeIndex] {
        IBuildPopUps* popUps = installed->BuildPopUpsOrNull();
        if (popUps == nullptr) return;
        popUps->ShowGiftForBuildingEffectNew(rewards, prizeIndex, [self] {
            LocationBuildNew* screen = self.Get();
            // A count of 0 means that `OnRemovedFromStage` has already returned this block, and a
            // second unblock would release one held by somebody else.
            if (screen == nullptr || screen->barsBlocked <= 0) return;
            Engine::Log::Info("[LocationBuildNew] [OnLocationProgressRewardRecieved] EffectSystem.UnblockBars");
            --screen->barsBlocked;
            if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) effects->UnblockBars();
        });
    });
}

// Called on each item update, so several steps may be queued for one completion; the flag checked
// in `CompletionStep` lets one of them play.
void LocationBuildNew::CheckCompletion() {
    if (locations == nullptr || context == nullptr || !locations->IsBuiltLocation(activeLocationID)) return;
    Core::ActionQueue* queue = context->ActionQueueOrNull();
    if (queue == nullptr) return;
    Engine::Ref<LocationBuildNew> self(this);
    queue->Enqueue(WINDOW_PRIORITY, Core::PopUpFactory::NOT_ANIMATING_NO_PUPUPS, [self] {
        if (LocationBuildNew* screen = self.Get()) screen->CompletionStep();
    });
}

void LocationBuildNew::CompletionStep() {
    if (!GetGameObject().ActiveInHierarchy() || locationCompletedAnimationShowed) return;
    // Without tournament scores, or without what is needed to show them, the completion plays
    // directly; otherwise it follows the score effect.
    if (scoresForLocationCompleted <= 0) {
        CompletionSequence();
        return;
    }
    Core::Counters* counters = context != nullptr ? context->CountersOrNull() : nullptr;
    FieldController* field = Field.Get();
    if (counters == nullptr || field == nullptr) {
        CompletionSequence();
        return;
    }
    counters->Increment(Core::CounterID::NumImportantAnimations, 1);
    // Takes the scores and zeroes them, so that the same scores cannot be shown a second time.
    const std::int32_t scores = std::exchange(scoresForLocationCompleted, 0);
    Engine::Ref<LocationBuildNew> self(this);
    // The sequence starts before the count drops, so queued steps that wait for animations to end
    // cannot slip in between. The count drops even when the screen is already gone.
    field->InstantiateTournamentGiftFx(scores, [self, counters] {
        if (LocationBuildNew* screen = self.Get()) screen->CompletionSequence();
        counters->Decrement(Core::CounterID::NumImportantAnimations, 1);
    });
}

// Ends the location in one of two ways. One that was already complete on entry gets the salute and
// a hidden panel; a first completion plays the screen's own animation, moves the panel away and
// opens the completion window. Setting the flag first keeps both to one run.
void LocationBuildNew::CompletionSequence() {
    if (locationCompletedAnimationShowed) return;
    locationCompletedAnimationShowed = true;
    if (mainHud && context != nullptr) context->SetMenuHeaderState(GetGameObject(), false);
    BuildPanel* panel = buildPanel.Get();
    if (locationWasCompleted) {
        if (Engine::GameObject* salute = saluteFx.Get()) Engine::Object::Instantiate(*salute, &GetGameObject())->SetActive(true);
        if (panel != nullptr) panel->SetPanelState(BuildPanelState::Hided);
        return;
    }
    if (auto* anim = GetComponent<Engine::Animator>()) anim->Play("Complete");
    if (panel != nullptr) panel->SetPanelState(BuildPanelState::MovedAway);
    if (IBuildPopUps* popUps = context != nullptr ? context->BuildPopUpsOrNull() : nullptr) popUps->ShowLocationCompletePopup();
}

void LocationBuildNew::OnAdvCoins(const BrisenKovald::Server::ItemUnit& prize) {
    // Counted before anything can fail, because `ReleaseOneAdReward` does nothing at 0 and the
    // early exits below rely on it.
    ++waitingAdRewards;
    Engine::GameObject* original = adCoinsFxTemplate.Get();
    if (original == nullptr) {
        ReleaseOneAdReward();
        return;
    }
    Engine::GameObject* effect = Engine::Object::Instantiate(*original, &GetGameObject());
    // Before its first frame: the effect counts and flies the prize's coins.
    if (auto* coins = effect->GetComponentInChildren<Features::IAdvCoinsEffect>(true)) coins->Init(prize.Num());
    effect->SetActive(true);
    Engine::Log::InfoF("[LocationBuildNew] [OnAdvCoins] {0}", prize.Num());
    Framework::Animation::IAnimationComplete* complete = AnimationCompleteOf(*effect);
    // An effect that cannot report its end would hold the reward forever, so it is released right
    // away.
    if (complete == nullptr) {
        ReleaseOneAdReward();
        return;
    }
    const Engine::Ref<Engine::GameObject> effectRef(effect);
    // Waits for the end of the effect and then releases one reward. The check for a destroyed
    // effect comes first in the condition, because `watched` belongs to that effect and must not
    // be read after it. The raw screen pointer relies on the routine stopping together with the
    // screen.
    StartRoutine([](LocationBuildNew* screen, Engine::Ref<Engine::GameObject> shown,
                    Framework::Animation::IAnimationComplete* watched) -> Engine::Routine {
        // The effect destroys itself after its end: its going counts as the end too.
        // Named first: GCC 12 destroys a temporary inside co_await twice.
        const auto ended = [shown, watched] { return !shown || watched->Completed(); };
        auto wait = Engine::WaitUntil(ended);
        co_await wait;
        screen->ReleaseOneAdReward();
    }(this, effectRef, complete));
}

}  // namespace Varko::Locations

namespace Varko::Locations {

// Each raise of `waitingAdRewards` is matched by one decrement of the global counter. The guard
// keeps a release with nothing pending from lowering that counter too far.
void LocationBuildNew::ReleaseOneAdReward() {
    if (waitingAdRewards <= 0) return;
    --waitingAdRewards;
    Core::Counters* counters = context != nullptr ? context->CountersOrNull() : nullptr;
    if (counters != nullptr) counters->Decrement(Core::CounterID::NumWaitingAdRewards, 1);
}

void LocationBuildNew::ReleaseAdReward() {
    while (waitingAdRewards > 0) ReleaseOneAdReward();
}

}  // namespace Varko::Locations

namespace Varko::Locations {

void LocationBuildNew::OnNavigateBackAction() {
    Engine::Log::Info("Location Build  OnNavigateBackAction");
    if (context == nullptr) return;
    Core::Counters* counters = context->CountersOrNull();
    // Going back is refused while a navigation task or an important animation runs; the player has
    // to ask again afterwards.
    if (counters != nullptr && (counters->GetValue(Core::CounterID::NumNavigationTasks) >= 1 ||
                                counters->GetValue(Core::CounterID::NumImportantAnimations) >= 1)) {
        return;
    }
    Features::IPlayerData* player = context->FeaturePlayerDataOrNull();
    const std::int64_t coins =
        player != nullptr ? player->GetConsumableItemCount(static_cast<std::int32_t>(ItemType::coins)) : 0;
    // When missing cards are what stops building, the first attempt to leave tries the card offer
    // instead. Without player data the check uses 0 coins.
    if (!wasCardsOfferThisBuildSession && fieldItems != nullptr && fieldItems->CantBuildCauseOfCards(activeLocationID, coins)) {
        Engine::Log::Info("Location Build  TryShowCardsOffer");
        // Set before the result is known, so the offer is tried once per screen whether or not it
        // opens, and the next attempt goes straight back.
        wasCardsOfferThisBuildSession = true;
        // An opened offer keeps the player on the screen; if none opens, the navigation goes on
        // below.
        if (context->TriggerOfferSync(Features::OfferTrigger::NoCards)) return;
    }
    context->NavigateBack();
}

}  // namespace Varko::Locations
