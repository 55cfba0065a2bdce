/*
 * Connects the player's duel item to the rest of the client. The server client calls in with the
 * aspect's creation, updates and removal, with notifications and with configuration; this code
 * turns them into timers, journal entries, the current opponent and events. Commands go the other
 * way, as actions on `aspect`, and do nothing while it is null. OnCreate sets that pointer and
 * OnRemove clears it. State is changed before the matching event is raised, so listeners can read
 * the controller directly.
 */
#include "minigames/shuffle/ShuffleController.h"

#include <algorithm>

#include "core/actions/ActionPriority.h"
#include "core/actions/ActionQueue.h"
#include "core/client/ServerClient.h"
#include "core/config/ClientConfig.h"
#include "core/config/ClientConfigSection.h"
#include "core/counters/CounterID.h"
#include "core/counters/Counters.h"
#include "core/items.pb.h"
#include "core/timers/GameTimer.h"
#include "core/timers/Timers.h"
#include "engine/Log.h"
#include "minigames/shuffle/ShuffleInviteController.h"
#include "popups/factory/PopUpFactory.h"
#include "core/features/IHints.h"
#include "widgets/users/UserInfo.h"
#include "widgets/users/UserInfoManager.h"
#include "server/items/ActionArgs.h"
#include "server/items/Item.h"
#include "server/facade/ITimeContext.h"
#include "server/protocol/NotificationReaders.h"

namespace Varko::Shuffle {

namespace Enums = BrisenKovald::Enums;
namespace Notifications = BrisenKovald::Protocol::Notifications;
using BrisenKovald::Server::ItemOrBonus;
using Core::CounterID;

namespace {

/// Keys of the per-kind named numbers: kind 1 to 3.
const char* Key(const char* const (&keys)[3], int kind) { return kind >= 1 && kind <= 3 ? keys[kind - 1] : nullptr; }
// These tables are ordered by kind and read in two ways: Key() takes kinds 1 to 3 and subtracts
// one, while the ByIndex style getters use 0 to 2 directly. Kind 2 and index 1 therefore mean the
// same chip.
constexpr const char* CHIP_KEYS[3] = {"Chip1", "Chip2", "Chip3"};
constexpr const char* BET_KEYS[3] = {"Bet1", "Bet2", "Bet3"};
constexpr const char* BUY_KEYS[3] = {"AvailableChips1ToBuy", "AvailableChips2ToBuy", "AvailableChips3ToBuy"};
constexpr const char* STOCK_KEYS[3] = {"StockedChips1", "StockedChips2", "StockedChips3"};

// What has to be quiet before a running duel opens by itself. NumPendingMinigames is not listed:
// OnCreate raises it before queuing the action that later lowers it, so the action would hold
// itself back.
const Core::CounterQuery& SelfStartConditions() {
    static const Core::CounterQuery conditions{Core::PopUpFactory::Below1(CounterID::NumActiveMinigames),
                                               Core::PopUpFactory::Below1(CounterID::NumNavigationTasks),
                                               Core::PopUpFactory::Below1(CounterID::NumImportantAnimations),
                                               Core::PopUpFactory::Below1(CounterID::NumActivePopUps)};
    return conditions;
}

}  // namespace

ShuffleController::ShuffleController(Client::ServerClient& client, ShuffleLinks shuffleLinks, Core::Counters& counters,
                                     Core::PopUpFactory* popUpFactory, Core::ActionQueue& actionQueue, Core::Timers& timers,
                                     Features::IHints& hintManager, Framework::Users::UserInfoManager& userInfoManager)
    : timers(timers),
      timeContext(client.TimeContext()),
      actionQueue(actionQueue),
      popUpFactory(popUpFactory),
      userInfoManager(userInfoManager),
      counters(counters),
      links(std::move(shuffleLinks)),
      hintManager(hintManager) {
    // The three registrations hand out `this`, so calls can arrive from here on; the members they
    // use are already initialised.
    client.RegisterActor<ShuffleAspect>(this);
    client.RegisterNotificationHandler([this](Enums::NotificationType type, const ItemNotify& notify) { HandleNotification(type, notify); });
    client.RegisterClientConfigHandler(
        [this](const std::shared_ptr<const Client::ClientConfig>& config) { HandleClientConfig(*config); });
    // The hint event is optional. It is watched because HIDE_HINT is one of the inputs of
    // IsFeatureAvailable(), so a change of that key can switch the feature on or off.
    if (Engine::Event<const std::string&>* changed = hintManager.HintChangedOrNull()) {
        hintSubscription = changed->Subscribe([this](const std::string& key) {
            if (key == HIDE_HINT) EvAvailabilityChanged.Invoke();
        });
    }
}

ShuffleController::~ShuffleController() {
    *alive = false;
    // The subscribed lambda captures `this` and the event belongs to the hint manager, so it has
    // to be removed here. The hint manager must therefore outlive this controller.
    if (Engine::Event<const std::string&>* changed = hintManager.HintChangedOrNull()) changed->Unsubscribe(hintSubscription);
}

// Counts kinds from 1. A kind outside 1 to 3 gives 0 without a log entry, unlike the getters that
// take an index.
std::int32_t ShuffleController::Chip(int kind) const {
    const char* key = Key(CHIP_KEYS, kind);
    return key != nullptr ? Number(key) : 0;
}

std::int32_t ShuffleController::Bet(int kind) const {
    const char* key = Key(BET_KEYS, kind);
    return key != nullptr ? Number(key) : 0;
}

// Counts the stock alone, while HasEnoughChipsToStartGame() adds the chips already in the duel.
// With nominals 10, 50 and 100, a stock of 3, 1 and 0 is worth 80; chips of 2, 0 and 1 add 120.
// Against a minimum of 100, this one is false and the other true.
bool ShuffleController::CanStartMatching() const {
    return ChipsToNominal(StockedChips1(), StockedChips2(), StockedChips3()) >= MinCreditsToStartGame();
}

bool ShuffleController::HasEnoughChipsToStartGame() const {
    return ChipsToNominal(StockedChips1() + Chip(1), StockedChips2() + Chip(2), StockedChips3() + Chip(3)) >= MinCreditsToStartGame();
}

// Four conditions, of which the configuration is tested first because it is absent until
// HandleClientConfig has run. The code that changes one of them raises EvAvailabilityChanged.
bool ShuffleController::IsFeatureAvailable() const {
    return clientConfig && clientConfig->enabled && aspect != nullptr && !hintManager.CheckHintActive(HIDE_HINT);
}

std::int32_t ShuffleController::GetAvailableChipsToBuy(int index) const {
    if (index < 0 || index > 2) {
        Engine::Log::ErrorF("[ShuffleController][GetAvailableChipsToBuy] Unexpected index {0}", index);
        return 0;
    }
    return Number(BUY_KEYS[index]);
}

std::int32_t ShuffleController::GetStockedChipsByIndex(int index) const {
    if (index < 0 || index > 2) {
        Engine::Log::ErrorF("[ShuffleController][GetStockedChipsByIndex] Unexpected index {0}", index);
        return 0;
    }
    return Number(STOCK_KEYS[index]);
}

std::int32_t ShuffleController::GetFreeChipsByIndex(int index) const {
    if (index < 0 || index > 2) {
        Engine::Log::ErrorF("[ShuffleController][GetFreeChipsByIndex] Unexpected index value {0}", index);
        return 0;
    }
    // Chips not yet placed: with 10 chips and a bet of 4, 6 are free. The index is raised by one
    // because Chip() and Bet() count kinds from 1.
    return Chip(index + 1) - Bet(index + 1);
}

std::int64_t ShuffleController::OwnBet() const { return ChipsToNominal(Bet(1), Bet(2), Bet(3)); }

// The 64-bit parameters widen each product: 100000 chips at 50000 credits make 5000000000, which a
// 32-bit value cannot hold.
std::int64_t ShuffleController::ChipsToNominal(std::int64_t chip1, std::int64_t chip2, std::int64_t chip3) const {
    return chip1 * ChipNominal(1) + chip2 * ChipNominal(2) + chip3 * ChipNominal(3);
}

// Returns a copy, so the caller's list stays valid when an update empties the aspect's cache.
std::vector<ItemOrBonus> ShuffleController::EarnedRewards() const {
    return aspect != nullptr ? aspect->EarnedRewards() : std::vector<ItemOrBonus>{};
}

std::optional<ItemOrBonus> ShuffleController::EarnedSuperPrizeOrNull() const {
    return aspect != nullptr ? aspect->EarnedSuperPrize() : std::nullopt;
}

std::int32_t ShuffleController::NormalBetSendingPeriodInMS() const {
    // Without a configuration every bet goes at once: a round never waits on a missing setting.
    return clientConfig ? clientConfig->normalBetSendingPeriodInMS : 0;
}

std::int32_t ShuffleController::ImmediatelyBetSendingPeriodInMS() const {
    return clientConfig ? clientConfig->immediatelyBetSendingPeriodInMS : 0;
}

// The link is optional; when it is not set, the player simply has no neighbours.
std::vector<std::int64_t> ShuffleController::TournamentNeighbours() const {
    return links.tournamentNeighbours ? links.tournamentNeighbours() : std::vector<std::int64_t>{};
}

std::int64_t ShuffleController::MyUserId() const { return userInfoManager.MyId(); }

// Reads the time context that OnUpdate also gives to the duel's timers, so the two can be
// compared.
std::int64_t ShuffleController::GameTimeMs() const { return timeContext.GameTime(); }

// The turn timer exists only in the phases for which OnUpdate sets it, so the value has a meaning
// only there.
std::int64_t ShuffleController::TurnTimeRestMs() const { return timers.GetTimeRestMs(Core::TimerId::ShuffleTurn); }

void ShuffleController::ApplyAction(Enums::ActionChoice choice) {
    if (aspect != nullptr) aspect->ApplyAction(choice);
}

// Several commands share a choice: StartGame and ResetBet both send Activate, FinishGame and
// BuyChipsForCoins both send Collect. Nothing in the request tells them apart, so each must be
// called only in the phase it belongs to.
void ShuffleController::StartGame() { ApplyAction(Enums::ActionChoice::Activate); }
void ShuffleController::RefuseGame() { ApplyAction(Enums::ActionChoice::Default); }
void ShuffleController::FinishGame() { ApplyAction(Enums::ActionChoice::Collect); }
void ShuffleController::BuyChipsForCoins() { ApplyAction(Enums::ActionChoice::Collect); }
void ShuffleController::BuyChipsForDiamonds() { ApplyAction(Enums::ActionChoice::Select); }
void ShuffleController::FinishRound() { ApplyAction(Enums::ActionChoice::MarkRead); }
void ShuffleController::ResetBet() { ApplyAction(Enums::ActionChoice::Activate); }

// Sends the same choice as ResetBet; the argument list is what makes it a bet. Its order is fixed:
// the three chip counts by kind, then the version.
void ShuffleController::DoBet(std::int32_t chip1, std::int32_t chip2, std::int32_t chip3, std::int32_t betVersion) {
    if (aspect == nullptr) return;
    aspect->ApplyAction(
        BrisenKovald::Server::ActionArgs().WithChoice(Enums::ActionChoice::Activate).WithArgsList({chip1, chip2, chip3, betVersion}));
}

void ShuffleController::SendChatMessage(std::int32_t messageIndex, std::int32_t setIndex, std::int64_t receiverId) {
    if (aspect == nullptr) return;
    // The three arguments are told apart by position only: phrase, phrase set, receiver.
    aspect->ApplyAction(BrisenKovald::Server::ActionArgs()
                            .WithChoice(Enums::ActionChoice::BuyAndActivate)
                            .WithArg1(messageIndex)
                            .WithArg2(setIndex)
                            .WithArg3(receiverId));
}

void ShuffleController::Reset() { journalEntries.clear(); }

void ShuffleController::HandleClientConfig(const Client::ClientConfig& config) {
    clientConfig = Client::Section<ShuffleClientConfig>(config, Client::ClientConfig::kShuffle);
    // The invite controller is made once, by the first configuration that enables both the feature
    // and invites. Later configurations do not rebuild it, so it keeps the delays and the show
    // limit it was made with.
    if (clientConfig->enabled && clientConfig->inviteEnabled && !inviteController) {
        inviteController = std::make_unique<ShuffleInviteController>(
            *this, ShuffleInviteController::Settings{clientConfig->inviteFirstDelayInSec, clientConfig->inviteDelayInSec,
                                                     clientConfig->inviteMaxShowsPerSession},
            counters, popUpFactory, userInfoManager, links);
    }
    // Raised after the new configuration is stored, so a listener that asks IsFeatureAvailable()
    // gets the new answer.
    EvAvailabilityChanged.Invoke();
}

void ShuffleController::HandleNotification(Enums::NotificationType type, const ItemNotify& notify) {
    using Type = Enums::NotificationType;
    // A refusal is shown in the lobby only: a running duel has its own answers.
    Core::PopUpFactory* const refusals = Disabled() ? popUpFactory : nullptr;
    switch (type) {
        case Type::ShuffleNoMoney:
            if (refusals != nullptr) refusals->ShowNoCoinsPopup();
            break;
        case Type::ShuffleNoDiamonds:
            if (refusals != nullptr) refusals->ShowNoDiamondsPopup();
            break;
        case Type::ShuffleNoChips:
            if (refusals != nullptr) refusals->ShowNoChipsPopup();
            break;
        // Nothing is read from the notification; listeners are only told that the opponent's bet
        // has changed.
        case Type::ShuffleTargetActivity: EvEnemyBetChanged.Invoke(); break;
        case Type::ShuffleRoundResult: OnRoundResult(notify); break;
        case Type::ShuffleConvertCoinsToChips:
        case Type::ShuffleConvertDiamondsToChips: {
            const auto converted = Notifications::ShuffleConvertNotify::Read(notify);
            const bool coins = type == Type::ShuffleConvertCoinsToChips;
            // Coins arrive in thousands and diamonds as they are: 25 becomes 25000 coins or 25
            // diamonds. The value is widened before the multiplication, since 3000000 thousands
            // would exceed 32 bits.
            const ChipsConversionInfo info{coins ? std::int64_t{converted.converted} * 1000 : converted.converted,
                                           converted.chips[0], converted.chips[1], converted.chips[2]};
            (coins ? EvCoinsConvertedToChips : EvDiamondsConvertedToChips).Invoke(info);
            break;
        }
        case Type::ShuffleGameComplete: {
            const auto complete = Notifications::ShuffleGameCompleteNotify::Read(notify);
            EvGameFinished.Invoke(static_cast<Enums::ShuffleFinishReason>(complete.reason), complete.won);
            break;
        }
        case Type::ShuffleChatMessage: {
            const auto message = Notifications::ShuffleChatMessageNotify::Read(notify);
            EvChatMessageReceived.Invoke(ShuffleChatMessage{message.phrase, message.phraseSet, message.senderUserId});
            break;
        }
        // Other notification types reach this handler too and are ignored.
        default: break;
    }
}

void ShuffleController::OnRoundResult(const ItemNotify& notify) {
    const auto result = Notifications::ShuffleRoundResultNotify::Read(notify);
    JournalEntry entry;
    entry.win = result.won;
    entry.draw = result.draw;
    for (const std::int32_t packed : result.rewards) entry.rewardList.push_back(ItemOrBonus::Unpack(packed));
    entry.ownBet1 = result.ownBet[0];
    entry.ownBet2 = result.ownBet[1];
    entry.ownBet3 = result.ownBet[2];
    entry.enemyBet1 = result.enemyBet[0];
    entry.enemyBet2 = result.enemyBet[1];
    entry.enemyBet3 = result.enemyBet[2];
    entry.coinsRewardPercentage = result.coinsPercent;
    // The entry takes its own copy of the nominals, so its credits stay the same if the
    // controller's values change later. Bets of 2, 0 and 1 at 10, 50 and 100 remain 120.
    entry.nominals = nominals;
    Engine::Log::InfoF("[ShuffleController][ShuffleRoundResult] Win: {0} Draw: {1}", entry.win ? "True" : "False",
                       entry.draw ? "True" : "False");
    Engine::Log::InfoF("[ShuffleController][ShuffleRoundResult] Own bet: {0} {1} {2}", entry.ownBet1, entry.ownBet2, entry.ownBet3);
    Engine::Log::InfoF("[ShuffleController][ShuffleRoundResult] Enemy bet: {0} {1} {2}", entry.enemyBet1, entry.enemyBet2,
                       entry.enemyBet3);
    Engine::Log::InfoF("[ShuffleController][ShuffleRoundResult] Reward count: {0}", entry.rewardList.size());
    journalEntries.push_back(std::move(entry));
    // Raised after the entry is stored, so listeners find the round in the journal. The reference
    // points into the vector; whoever needs it longer must copy it, because a later round can move
    // the entries and Reset() removes them.
    EvRoundComplete.Invoke(journalEntries.back());
}

// Expects that NumPendingMinigames was raised beforehand, as OnCreate does, and gives that count
// back once navigation is over. Calling it without the increment would leave the counter one too
// low.
void ShuffleController::NavigateToDuel() {
    const std::weak_ptr<bool> self = alive;
    Engine::RoutineHandle navigation = links.navigateToShuffle ? links.navigateToShuffle() : Engine::RoutineHandle{};
    // Without a way to run a routine nothing can wait for the navigation, so the count is given
    // back at once.
    if (!links.startRoutine) {
        counters.Decrement(CounterID::NumPendingMinigames);
        return;
    }
    // The lambda captures nothing on purpose: a coroutine's parameters are copied into its frame,
    // but captures live in the lambda object, which is destroyed at the end of this statement
    // while the routine may still be waiting.
    links.startRoutine([](ShuffleController* controller, std::weak_ptr<bool> live, Engine::RoutineHandle handle) -> Engine::Routine {
        if (handle) co_await handle;
        // Checked after the wait, because the controller may have been destroyed during the
        // navigation; `controller` must not be touched before this test.
        if (!live.expired()) controller->counters.Decrement(CounterID::NumPendingMinigames);
    }(this, self, std::move(navigation)));
}

void ShuffleController::OnCreate(ShuffleAspect* created) {
    aspect = created;
    Engine::Log::Info("[ShuffleController][OnCreate] " + created->ToString());
    // The nominals are read from the descriptor here and kept, and each journal entry is later
    // stamped with them.
    nominals = ChipNominals{created->ChipNominal(1), created->ChipNominal(2), created->ChipNominal(3)};
    if (!created->Disabled()) {
        // A duel already running (typically right after log-in): its screen opens by itself.
        counters.Increment(CounterID::NumPendingMinigames);
        const std::weak_ptr<bool> self = alive;
        // The action may run much later, when the start conditions hold, so it tests the weak
        // pointer before using `this`.
        actionQueue.Enqueue(Core::ActionPriority::DEFAULT, SelfStartConditions(), [this, self] {
            if (!self.expired()) NavigateToDuel();
        });
    }
    EvUpdated.Invoke();
    EvAvailabilityChanged.Invoke();
}

void ShuffleController::OnUpdate(ShuffleAspect* updated) {
    if (aspect == nullptr) {
        Engine::Log::Error("[ShuffleController][OnUpdate] Aspect is null");
        return;
    }
    // One duel item is expected at a time. An update for a different aspect is logged and dropped,
    // so it cannot overwrite the timers or the opponent of the current one.
    if (updated != aspect) {
        Engine::Log::ErrorF("[ShuffleController][OnUpdate] Unknown aspect. Expected: {0}. Received: {1}", aspect->Item().Id(),
                            updated->Item().Id());
        return;
    }
    // Only these three phases have an end to count down to. In the others the timer is removed, so
    // that TurnTimeRestMs() does not go on measuring a turn that is over.
    if (aspect->WaitingRoundStart() || aspect->RoundActive() || aspect->WaitingGameStart()) {
        timers.Set(Core::TimerId::ShuffleTurn, Client::GameTimer(std::make_shared<Client::AspectGameTime>(aspect->NextTime()), timeContext));
    } else {
        timers.Unset(Core::TimerId::ShuffleTurn);
    }
    timers.Set(Core::TimerId::ShuffleMatching,
               Client::GameTimer(std::make_shared<Client::AspectGameTime>(aspect->MatchingTime()), timeContext));
    // Invites are switched on only while no duel is under way, and this is repeated with each
    // accepted update.
    if (inviteController) inviteController->Toggle(aspect->Disabled());
    const std::int64_t targetId = aspect->TargetId();
    if (targetId != 0) {
        // The user info is fetched and the journal cleared only when the opponent changes. For
        // opponent ids 7, 7, 0, 9 this happens at the first 7 and at 9. The 0 drops the opponent
        // but keeps the journal, so the finished duel can still be read.
        if (!target || target->Id() != targetId) {
            target = userInfoManager.GetUserInfo(targetId);
            journalEntries.clear();
        }
    } else {
        target.reset();
    }
    Engine::Log::InfoF("[ShuffleController][OnUpdate] Disabled: {0} Matching: {1} Round: {2} Finished: {3} Stock: {4} {5} {6}",
                       aspect->Disabled() ? "True" : "False", aspect->WaitingMatch() ? "True" : "False",
                       aspect->RoundActive() ? "True" : "False", aspect->Finished() ? "True" : "False", StockedChips1(),
                       StockedChips2(), StockedChips3());
    // The events come last, when timers, opponent and journal already match the new item state.
    EvUpdated.Invoke();
    EvAvailabilityChanged.Invoke();
}

void ShuffleController::OnRemove(ShuffleAspect* removed) {
    // The pointer is cleared before the events, so listeners already see the feature as
    // unavailable. Removing some other aspect leaves the current one in place, though the events
    // are still raised.
    if (removed == aspect) aspect = nullptr;
    EvUpdated.Invoke();
    EvAvailabilityChanged.Invoke();
}

}  // namespace Varko::Shuffle
