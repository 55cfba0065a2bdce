#pragma once
// The shuffle duel's controller: the one duel item, its notifications and the "shuffle"
// configuration turned into properties and events for the duel screen and its widgets.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/client/ActorBase.h"
#include "core/features/IShuffleController.h"
#include "engine/Event.h"
#include "engine/routines/Routine.h"
#include "minigames/shuffle/ChipNominals.h"
#include "minigames/shuffle/ChipsConversionInfo.h"
#include "minigames/shuffle/JournalEntry.h"
#include "minigames/shuffle/ShuffleAspect.h"
#include "minigames/shuffle/ShuffleChatMessage.h"
#include "minigames/shuffle/ShuffleClientConfig.h"
#include "server/protocol/Enums.h"

namespace com::brisenkovald::core::protocol::MsgItems {
class ItemNotify;
}
namespace BrisenKovald::Server {
class ITimeContext;
}
namespace Varko::Client {
class ServerClient;
struct ClientConfig;
}  // namespace Varko::Client
namespace Varko::Core {
class ActionQueue;
class Counters;
class PopUpFactory;
class Timers;
}  // namespace Varko::Core
namespace Varko::Features {
class IHints;
}
namespace Varko::Framework::Users {
class UserInfo;
class UserInfoManager;
}  // namespace Varko::Framework::Users

namespace Varko::Shuffle {

class ShuffleInviteController;

/// What the duel reaches of the game that sits above the minigames; each is set once by the game
/// context.
struct ShuffleLinks {
    /// The navigation to the duel screen; an empty handle when refused.
    std::function<Engine::RoutineHandle()> navigateToShuffle;
    /// Starts a routine on the persistent host; an empty handle without one.
    std::function<Engine::RoutineHandle(Engine::Routine)> startRoutine;
    /// Stops a routine of the persistent host.
    std::function<void(const Engine::RoutineHandle&)> stopRoutine;
    /// Whether the game context has started.
    std::function<bool()> started;
    /// The league tournament's neighbours (user ids, the player's own among them).
    std::function<std::vector<std::int64_t>()> tournamentNeighbours;
};

/// The server owns the duel (matching, phases, bets, results, rewards, prices); this mirrors the
/// duel item, publishes the timers `ShuffleTurn` / `ShuffleMatching`, keeps the journal of the
/// rounds against the current opponent, makes the invitation scheduler once, and opens the duel
/// screen by itself when the item arrives with a duel running. Made once by the game context
/// (row 25, getter `Shuffle`); `Reset` on restart clears the journal. Main thread only.
class ShuffleController final : public Client::ActorBase<ShuffleAspect>, public Features::IShuffleController {
public:
    using ItemNotify = ::com::brisenkovald::core::protocol::MsgItems::ItemNotify;
    static constexpr const char* HIDE_HINT = "hintHideShuffle";

    /// Registers, in order: the actor of the duel item, the notification handler and the client
    /// configuration handler. The factory may be null (the refusals open nothing).
    ShuffleController(Client::ServerClient& client, ShuffleLinks links, Core::Counters& counters, Core::PopUpFactory* popUpFactory,
                      Core::ActionQueue& actionQueue, Core::Timers& timers, Features::IHints& hintManager,
                      Framework::Users::UserInfoManager& userInfoManager);
    ~ShuffleController() override;
    ShuffleController(const ShuffleController&) = delete;
    ShuffleController& operator=(const ShuffleController&) = delete;

    // Phase (false without a duel item)
    [[nodiscard]] bool HasDuel() const { return aspect != nullptr; }
    [[nodiscard]] bool Disabled() const { return aspect != nullptr && aspect->Disabled(); }
    [[nodiscard]] bool WaitingMatch() const { return aspect != nullptr && aspect->WaitingMatch(); }
    [[nodiscard]] bool WaitingGameStart() const { return aspect != nullptr && aspect->WaitingGameStart(); }
    [[nodiscard]] bool WaitingRoundStart() const { return aspect != nullptr && aspect->WaitingRoundStart(); }
    [[nodiscard]] bool RoundActive() const { return aspect != nullptr && aspect->RoundActive(); }
    [[nodiscard]] bool Finished() const { return aspect != nullptr && aspect->Finished(); }
    [[nodiscard]] bool MeReady() const { return aspect != nullptr && aspect->MeReady(); }
    [[nodiscard]] bool EnemyReady() const { return aspect != nullptr && aspect->EnemyReady(); }

    // Named numbers (0 without a duel item)
    [[nodiscard]] std::int32_t RoundsWon() const { return Number("MyScore"); }
    [[nodiscard]] std::int32_t RoundsLost() const { return Number("EnemyScore"); }
    [[nodiscard]] std::int32_t Balance() const { return RoundsWon() - RoundsLost(); }
    [[nodiscard]] std::int32_t RoundIndex() const { return Number("RoundIndex"); }
    [[nodiscard]] std::int32_t TotalRoundsNum() const { return Number("TotalRoundsNum"); }
    [[nodiscard]] std::int32_t InitialBetInCredits() const { return Number("InitialBetInCredits"); }
    [[nodiscard]] std::int32_t MinCreditsToStartGame() const { return Number("MinCreditsToStartGame"); }
    [[nodiscard]] std::int32_t SuperPrize() const { return Number("SuperPrize"); }
    [[nodiscard]] std::int32_t EnemyDuelsPlayed() const { return Number("EnemyDuelsPlayedNum"); }
    [[nodiscard]] std::int32_t EnemyDuelsWon() const { return Number("EnemyDuelsWonNum"); }
    [[nodiscard]] std::int32_t RewardsNum() const { return Number("RewardsNum"); }
    [[nodiscard]] std::int32_t Chip(int kind) const;
    [[nodiscard]] std::int32_t ChipMaxNum() const { return Number("ChipMaxNum"); }
    [[nodiscard]] std::int32_t Bet(int kind) const;
    [[nodiscard]] std::int32_t BetVersion() const { return Number("BetVersion"); }
    [[nodiscard]] std::int32_t ChipsPriceInCoins() const { return Number("ChipsPriceInCoins"); }
    [[nodiscard]] std::int32_t ChipsPriceInDiamonds() const { return Number("ChipsPriceInDiamonds"); }
    [[nodiscard]] std::int32_t ChipNominal(int kind) const { return aspect != nullptr ? aspect->ChipNominal(kind) : 0; }
    [[nodiscard]] std::int32_t StockedChips1() const override { return Number("StockedChips1"); }
    [[nodiscard]] std::int32_t StockedChips2() const override { return Number("StockedChips2"); }
    [[nodiscard]] std::int32_t StockedChips3() const override { return Number("StockedChips3"); }

    // Computed
    [[nodiscard]] bool CanStartMatching() const;
    [[nodiscard]] bool HasEnoughChipsToStartGame() const;
    [[nodiscard]] bool ChatUnlocked() const { return clientConfig && clientConfig->chatEnabled; }
    [[nodiscard]] bool IsFeatureAvailable() const override;
    [[nodiscard]] std::int32_t GetAvailableChipsToBuy(int index) const;
    [[nodiscard]] std::int32_t GetStockedChipsByIndex(int index) const;
    [[nodiscard]] std::int32_t GetFreeChipsByIndex(int index) const;
    [[nodiscard]] std::int32_t GetNominalByIndex(int index) const { return nominals.GetNominalByIndex(index); }
    [[nodiscard]] std::int64_t OwnBet() const;
    [[nodiscard]] std::int64_t ChipsToNominal(std::int64_t chip1, std::int64_t chip2, std::int64_t chip3) const;
    [[nodiscard]] std::vector<BrisenKovald::Server::ItemOrBonus> EarnedRewards() const;
    [[nodiscard]] std::optional<BrisenKovald::Server::ItemOrBonus> EarnedSuperPrizeOrNull() const;
    [[nodiscard]] const std::vector<JournalEntry>& JournalEntries() const { return journalEntries; }
    [[nodiscard]] const std::shared_ptr<Framework::Users::UserInfo>& TargetOrNull() const { return target; }
    /// The configured bet periods; 0 (send at once) while no configuration has arrived.
    [[nodiscard]] std::int32_t NormalBetSendingPeriodInMS() const;
    [[nodiscard]] std::int32_t ImmediatelyBetSendingPeriodInMS() const;
    [[nodiscard]] const std::optional<ShuffleClientConfig>& Config() const { return clientConfig; }
    [[nodiscard]] ShuffleInviteController* InviteControllerOrNull() const { return inviteController.get(); }
    /// The league tournament's neighbours (the player's own id among them).
    [[nodiscard]] std::vector<std::int64_t> TournamentNeighbours() const;
    [[nodiscard]] std::int64_t MyUserId() const;
    /// Now on the game clock (ms).
    [[nodiscard]] std::int64_t GameTimeMs() const;
    /// The turn timer's rest (ms), 0 without one.
    [[nodiscard]] std::int64_t TurnTimeRestMs() const;

    // Actions (nothing without a duel item)
    void StartGame();
    void RefuseGame();
    void FinishGame();
    /// The whole bet: chips of each kind, then the version.
    void DoBet(std::int32_t chip1, std::int32_t chip2, std::int32_t chip3, std::int32_t betVersion);
    void BuyChipsForCoins();
    void BuyChipsForDiamonds();
    void SendChatMessage(std::int32_t messageIndex, std::int32_t setIndex, std::int64_t receiverId);
    void FinishRound();
    void ResetBet();

    /// Restart: the journal.
    void Reset();

    void HandleClientConfig(const Client::ClientConfig& config);
    void HandleNotification(BrisenKovald::Enums::NotificationType type, const ItemNotify& notify);

    using ActorBase<ShuffleAspect>::OnCreate;
    using ActorBase<ShuffleAspect>::OnUpdate;
    using ActorBase<ShuffleAspect>::OnRemove;
    void OnCreate(ShuffleAspect* created) override;
    void OnUpdate(ShuffleAspect* updated) override;
    void OnRemove(ShuffleAspect* removed) override;

    Engine::Event<> EvEnemyBetChanged;
    Engine::Event<BrisenKovald::Enums::ShuffleFinishReason, bool> EvGameFinished;
    Engine::Event<const JournalEntry&> EvRoundComplete;
    Engine::Event<const ShuffleChatMessage&> EvChatMessageReceived;
    Engine::Event<const ChipsConversionInfo&> EvCoinsConvertedToChips;
    Engine::Event<const ChipsConversionInfo&> EvDiamondsConvertedToChips;

private:
    [[nodiscard]] std::int32_t Number(const char* key) const { return aspect != nullptr ? aspect->Number(key) : 0; }
    void ApplyAction(BrisenKovald::Enums::ActionChoice choice);
    void OnRoundResult(const ItemNotify& notify);
    void NavigateToDuel();

    ShuffleAspect* aspect = nullptr;
    Core::Timers& timers;
    const BrisenKovald::Server::ITimeContext& timeContext;
    Core::ActionQueue& actionQueue;
    Core::PopUpFactory* popUpFactory;
    Framework::Users::UserInfoManager& userInfoManager;
    std::shared_ptr<Framework::Users::UserInfo> target;
    Core::Counters& counters;
    ShuffleLinks links;
    std::vector<JournalEntry> journalEntries;
    std::unique_ptr<ShuffleInviteController> inviteController;
    std::optional<ShuffleClientConfig> clientConfig;
    ChipNominals nominals;
    Features::IHints& hintManager;
    Engine::SubscriptionId hintSubscription = 0;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Varko::Shuffle
