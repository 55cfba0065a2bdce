/*
 * Mirrors the server's collect game for the screen and opens that screen when a game appears.
 * OnCreate resets the mirrored data, fills it from the item and queues the navigation; later item
 * updates refresh it and raise the events. The result of a single pick comes separately, through
 * HandleNotification. Decisions are passed on to the item, if there is one. A shared flag tells
 * queued work and running routines whether the controller still exists.
 */
#include "minigames/collecting/CollectingController.h"

#include <algorithm>

#include "core/actions/ActionQueue.h"
#include "core/client/ServerClient.h"
#include "core/counters/CounterQuery.h"
#include "core/counters/Counters.h"
#include "assets/bundles/IAssetProvider.h"
#include "assets/config/CollectingConfig.h"
#include "core/features/ICollectingNavigation.h"
#include "engine/Log.h"
#include "engine/routines/Routine.h"
#include "engine/scene/GameObject.h"
#include "minigames/collecting/view/CollectingOfferPopup.h"
#include "server/protocol/NotificationReaders.h"

namespace Varko::Collecting {

namespace Enums = BrisenKovald::Enums;
using BrisenKovald::Server::ItemOrBonus;
using BrisenKovald::Server::ItemUnit;
using Core::CounterCompareOp;
using Core::CounterID;

namespace {

constexpr const char* kActionIconTag = "Varko/FX/ActionIcon";

/// No minigame, navigation, important animation or pop-up runs.
const Core::CounterQuery& Quiet() {
    // Less than 1 means the counter is at zero. NumPendingMinigames is left out on purpose of this
    // list: StartScreen raises it before queueing, so waiting for it here would block the
    // controller's own action.
    static const Core::CounterQuery query{{CounterID::NumActiveMinigames, CounterCompareOp::Less, 1},
                                          {CounterID::NumNavigationTasks, CounterCompareOp::Less, 1},
                                          {CounterID::NumImportantAnimations, CounterCompareOp::Less, 1},
                                          {CounterID::NumActivePopUps, CounterCompareOp::Less, 1}};
    return query;
}

ItemUnit Unit(const BrisenKovald::Protocol::RawAmount& amount) {
    return ItemUnit::FromPackedType(amount.packedType, amount.count);
}

/// The collect effect goes up to the layer above the screen, then the navigation; the counter
/// falls once the navigation is over (one frame when it was refused).
Engine::Routine OpenScreen(Features::ICollectingNavigation& navigation, Core::Counters& counters,
                             CollectingController::SortingLayerChange change, bool resumption, std::shared_ptr<bool> alive) {
    // A missing icon or an unset callback skips only the layer change; the screen is opened all
    // the same.
    if (Engine::GameObject* icon = Engine::GameObject::FindWithTag(kActionIconTag); icon != nullptr && change) {
        change(*icon, "FX1", "FX3");
        change(*icon, "FX2", "FX3");
    }
    const Engine::RoutineHandle navigated = navigation.NavigateToCollecting(resumption);
    if (navigated) {
        while (navigated.IsRunning()) co_await Engine::NextFrame();
    } else {
        co_await Engine::NextFrame();
    }
    // Pairs with the increment in StartScreen. The controller may be destroyed while this routine
    // waits, and then the counter is not touched.
    if (*alive) counters.Decrement(CounterID::NumPendingMinigames);
}

}  // namespace

CollectingController::CollectingController(Core::Counters& counters, ::Varko::Client::ServerClient& client,
                                           Core::ActionQueue& actionQueue, Features::ICollectingNavigation& navigation,
                                           Framework::Bundles::IAssetProvider& bundleManager, StartedSource started,
                                           RoutineHostProvider routineHost, SortingLayerChange sortingLayerChange)
    : counters(counters),
      actionQueue(actionQueue),
      navigation(navigation),
      bundleManager(bundleManager),
      started(std::move(started)),
      routineHost(std::move(routineHost)),
      sortingLayerChange(std::move(sortingLayerChange)) {
    client.RegisterActor<Client::ActionCollectAspect>(this);
    client.RegisterNotificationHandler(
        [this](Enums::NotificationType type, const ItemNotify& notify) { HandleNotification(type, notify); });
}

// The flag is shared with the queued action and OpenScreen, which hold their own pointers to it
// and so can still read it after the controller is gone.
CollectingController::~CollectingController() { *alive = false; }

// Without an item, before the first OnCreate or after OnRemove, these queries answer with an empty
// price or false.
ItemUnit CollectingController::ReplayPrice() const { return aspect != nullptr ? aspect->RestartCost() : ItemUnit::EMPTY; }
ItemUnit CollectingController::ReplayAltPrice() const { return aspect != nullptr ? aspect->RestartAltCost() : ItemUnit::EMPTY; }
bool CollectingController::HasNextAdvBonus() const { return aspect != nullptr && aspect->HasAdvBonus(); }
bool CollectingController::UsedPremium() const { return aspect != nullptr && aspect->UsedPremium(); }
bool CollectingController::ReadyToClaim() const { return aspect != nullptr && aspect->ReadyToClaim(); }
ItemUnit CollectingController::AdvSkipCost() const { return aspect != nullptr ? aspect->AdvSkipCost() : ItemUnit::EMPTY; }

ItemUnit CollectingController::GetTotalReward() const {
    // An index past the ladder (the server's count ran ahead) takes the ladder's last step.
    const std::int32_t taken = std::min(bonusIndex, static_cast<std::int32_t>(bonuses.size()));
    // The ladder holds totals, not increments: only the last step taken counts. With steps {50,
    // 100}, index 0 gives factor 1, index 1 gives 1.5, and index 2 or 5 gives 2.
    const double percent = taken >= 1 ? bonuses[static_cast<std::size_t>(taken - 1)] : 0;
    return reward.WithFactor((100.0 + percent) / 100.0);
}

void CollectingController::Select() {
    if (aspect == nullptr) return;
    // The previous round's result is cleared before the pick is sent, so nothing stale can be read
    // while the answer is on its way.
    roundResult = Enums::ActionCollectOpenResult::Empty;
    roundBonusPack.clear();
    roundReward = ItemUnit::EMPTY;
    aspect->Select();
}

void CollectingController::PayForRestart() {
    if (aspect != nullptr) aspect->PayForRestart();
}
void CollectingController::PayAltForRestart() {
    if (aspect != nullptr) aspect->PayAltForRestart();
}
void CollectingController::SkipRestart() {
    if (aspect != nullptr) aspect->SkipRestart();
}
void CollectingController::CollectReward() {
    if (aspect != nullptr) aspect->CollectReward();
}

void CollectingController::ConfirmAdvWasShown(bool watched) {
    if (!watched) return;
    // Raised before the request goes out and lowered by the next UpdateData. An advert that was
    // not watched sends nothing and leaves the guard as it was.
    requestGuard = true;
    if (aspect != nullptr) aspect->ConfirmAdvWasShown();
}

void CollectingController::BuySkipAds() {
    requestGuard = true;
    if (aspect != nullptr) aspect->BuySkipAds();
}

void CollectingController::HandleNotification(Enums::NotificationType type, const ItemNotify& notify) {
    if (type != Enums::NotificationType::ActionCollectResult) return;
    const auto result = BrisenKovald::Protocol::Notifications::ActionCollectResultNotify::Read(notify);
    roundResult = static_cast<Enums::ActionCollectOpenResult>(result.result);
    // Only a Bonus result carries a box reward; for any other result the reward is empty, whatever
    // the notification holds.
    roundReward = roundResult == Enums::ActionCollectOpenResult::Bonus ? Unit(result.boxReward) : ItemUnit::EMPTY;
    roundBonusPack.clear();
    for (const auto& extra : result.extras) roundBonusPack.emplace_back(Unit(extra), std::nullopt);
    // Raised after the result, the reward and the extras are all set, because listeners read them
    // from the controller.
    BoxContentReceivedEvent.Invoke();
    Engine::Log::InfoF("[CollectingController] [HandleNotification] Collect result {0}, reward {1}", Enums::ToString(roundResult),
                       roundReward.ToString());
}

// Returns null when the template is missing or has no CollectingOfferPopup. The callback is then
// never subscribed, so a caller that waits for it must check the result.
CollectingOfferPopup* CollectingController::ShowOfferPopup(std::function<void()> completeCallback) {
    using Settings::CollectingConfig;
    const auto config = bundleManager.GetAsset<CollectingConfig>(CollectingConfig::PATH);
    Engine::GameObject* original = config->OfferPopup();
    if (original == nullptr) {
        Engine::Log::Error("[CollectingController] [ShowOfferPopup] the offer pop-up's template is not set (\"" + config->offerPopup + "\")");
        return nullptr;
    }
    Engine::GameObject* created = Engine::Object::Instantiate(*original);
    auto* popup = created->GetComponent<CollectingOfferPopup>();
    if (popup == nullptr) return nullptr;
    popup->SetCollecting(this);
    if (completeCallback) popup->WindowHideEvent.Subscribe(std::move(completeCallback));
    return popup;
}

Engine::Routine CollectingController::ShowOfferPopupRoutine() {
    // Shared because the pop-up's subscription holds the callback and may outlive this routine if
    // it is stopped early.
    auto gone = std::make_shared<bool>(false);
    // Without a pop-up nothing would end the wait.
    if (ShowOfferPopup([gone] { *gone = true; }) == nullptr) co_return;
    while (!*gone) co_await Engine::NextFrame();
}

// Leaves bonuses, bonusIndex and requestGuard alone, since UpdateData, which follows in OnCreate,
// overwrites them. With factor back at 0, a new game with a non-zero factor raises
// FactorChangedEvent even if the last game ended on the same one.
void CollectingController::ResetData() {
    factor = 0;
    waitRestart = false;
    bonusPack.clear();
    roundResult = Enums::ActionCollectOpenResult::Empty;
    roundReward = ItemUnit::EMPTY;
    reward = ItemUnit::EMPTY;
    roundBonusPack.clear();
    bet = 0;
}

void CollectingController::UpdateData(Client::ActionCollectAspect& item) {
    requestGuard = false;
    reward = item.Reward();
    if (item.Factor() != factor) {
        factor = item.Factor();
        // At this point only the reward and the factor are new; the restart flag, the bet and the
        // bonuses still hold the previous values. Listeners that need those should wait for
        // UpdateEvent, which comes last.
        FactorChangedEvent.Invoke();
    }
    waitRestart = item.WaitRestart();
    bet = item.Bet();
    bonusPack.clear();
    for (const ItemUnit& unit : item.BonusPack()) bonusPack.emplace_back(unit, std::nullopt);
    bonuses = item.Bonuses();
    bonusIndex = item.AdvBonusIdx();
    UpdateEvent.Invoke();
}

void CollectingController::OnCreate(Client::ActionCollectAspect* created) {
    // Set before the data is filled, so that listeners called from UpdateData can already query
    // the item through the controller.
    aspect = created;
    Engine::Log::InfoF("[CollectingController] [OnCreate] factor={0} step={1}", created->Factor(), created->Step());
    ResetData();
    UpdateData(*created);
    // Counts as a resumption unless the started source is set and returns true.
    StartScreen(!(started && started()));
}

void CollectingController::StartScreen(bool resumption) {
    // Raised now and not when the action runs, so the game already counts as pending while it
    // waits in the queue. It is lowered either below, when there is no routine host, or at the end
    // of OpenScreen.
    counters.Increment(CounterID::NumPendingMinigames);
    actionQueue.Enqueue(0, Quiet(), [this, resumption, alive = alive] {
        // Must come before any member is used, since the action may run after the controller's
        // destruction.
        if (!*alive) return;
        Engine::RoutineHost* host = routineHost ? routineHost() : nullptr;
        if (host == nullptr) {
            Engine::Log::Error("[CollectingController] no routine host: the collect screen does not open");
            counters.Decrement(CounterID::NumPendingMinigames);
            return;
        }
        host->StartRoutine(OpenScreen(navigation, counters, sortingLayerChange, resumption, alive));
    });
}

void CollectingController::OnUpdate(Client::ActionCollectAspect* updated) {
    // Updates and removals of an item other than the current one are ignored, so an older item
    // cannot overwrite or end the newer game.
    if (updated != aspect) return;
    Engine::Log::InfoF("[CollectingController] [OnUpdate] factor={0} step={1}", updated->Factor(), updated->Step());
    UpdateData(*updated);
}

void CollectingController::OnRemove(Client::ActionCollectAspect* removed) {
    if (removed != aspect) return;
    Engine::Log::Info("[CollectingController] [OnRemove]");
    // Only the item is dropped. The mirrored reward, bonuses and round result stay readable until
    // the next OnCreate, so GetTotalReward still works after the removal.
    aspect = nullptr;
}

}  // namespace Varko::Collecting
