#pragma once
// The mini-tournament: the running contest's standings, its progress and place rewards, the
// intro and the queue of finished cups.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "challenges/minitournament/MiniTournamentAssetsController.h"
#include "challenges/minitournament/MiniTournamentContestant.h"
#include "core/features/IMiniTournament.h"
#include "engine/Event.h"
#include "server/items/ItemOrBonus.h"
#include "server/protocol/Enums.h"
#include "server/protocol/MiniTournamentReaders.h"

namespace google::protobuf {
class Message;
}
namespace com::brisenkovald::core::protocol::MsgItems {
class ItemNotify;
}
namespace BrisenKovald::Server {
class ITimeContext;
}
namespace Varko::Client {
class ServerClient;
}
namespace Varko::Core {
class ActionQueue;
class Timers;
}  // namespace Varko::Core
namespace Varko::Framework::Bundles {
class BundleManager;
}
namespace Varko::Framework::Users {
class UserInfoManager;
}

namespace Varko::MiniTournament {

class MiniTournamentAspect;
class MiniTournamentCupAspect;

/// A chest at a token threshold.
struct ProgressReward {
    std::int32_t ScoreToGet = 0;
    std::vector<BrisenKovald::Server::ItemOrBonus> Rewards;
};

/// Mirrors the mini-tournament item, its cups, the pushed `Contestants` and `Rewards` and the
/// progress notification; keeps the live standings and the tokens won since the last token
/// effect; schedules the intro, the progress-reward screens and the finished cups one after the
/// other. The server decides every place and reward. Made once by the game context (row 64,
/// getter `MiniTournament`), `Reset` on restart. Main thread only.
class MiniTournamentController final : public Features::IMiniTournament {
public:
    using ItemNotify = ::com::brisenkovald::core::protocol::MsgItems::ItemNotify;
    /// Whether the game context has started (before it, cups only queue and the intro waits).
    using StartedSource = std::function<bool()>;

    /// Registers, in order: the actors of the mini-tournament item and of its cups, the message
    /// handler and the notification handler.
    MiniTournamentController(Client::ServerClient& client, Framework::Users::UserInfoManager& userInfoManager,
                             Core::ActionQueue& actionQueue, Core::Timers& timers,
                             Framework::Bundles::BundleManager& bundleManager, StartedSource started);
    ~MiniTournamentController() override;
    MiniTournamentController(const MiniTournamentController&) = delete;
    MiniTournamentController& operator=(const MiniTournamentController&) = delete;

    [[nodiscard]] bool Active() const { return aspect != nullptr; }
    /// The item's name; empty without one.
    [[nodiscard]] std::string Style() const override;
    [[nodiscard]] std::int32_t CurrentScore() const { return currentScore; }
    /// The player's row in the standings; -1 when not listed.
    [[nodiscard]] std::int32_t CurrentRank() const { return currentRank; }
    [[nodiscard]] const std::vector<MiniTournamentContestant>& Neighbors() const { return *contestants; }
    /// Tokens won and not yet shown by the token effect.
    [[nodiscard]] std::int32_t LastScoreDiff() const override { return lastScoreDiff; }
    [[nodiscard]] std::int32_t MinTokensToShowStandings() const;
    /// An item is held and its intro is not done.
    [[nodiscard]] bool IsNew() const;
    [[nodiscard]] bool CanShowTournamentsCup() const { return !currentTournamentCupResultScheduled && !cups.empty(); }
    [[nodiscard]] const std::vector<ProgressReward>& ProgressRewards() const { return progressRewards; }
    [[nodiscard]] MiniTournamentAssetsController& Assets() { return assets; }

    void CollectProgressReward() override;
    void RenewScores();
    void MarkIntroComplete();
    /// The rewards of a zero-based place; the shared empty list for a place never received.
    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>& GetRewardsForPlace(std::int32_t place) const;
    void ResetScoreEffectDiff() override { lastScoreDiff = 0; }
    /// The style's reel sprites: empty without an item, empty with an error while the style's
    /// bundle is not loaded.
    [[nodiscard]] std::vector<Features::BanditSlotSprite> GetBanditSlotSprites() const override;
    void TryShowIntro() override;
    [[nodiscard]] Engine::GameObject* GetSlotWinAnimation(const std::string& style) const override {
        return assets.GetSlotWinAnimation(style);
    }
    [[nodiscard]] Engine::Event<std::int32_t>& ScoreUpdated() override { return EvScoreUpdated; }
    /// Shows the oldest waiting cup (the offer scheduler's cup widget calls it).
    void BumpTournamentCupsQueue();
    /// Restart: the guards, the item and the cup queue; standings and rewards stay.
    void Reset();

    void OnServerMessage(const google::protobuf::Message& message);
    void HandleNotification(BrisenKovald::Enums::NotificationType type, const ItemNotify& notify);

    Engine::Event<> EvUpdated;
    /// The tokens the slot machine has just flown to the HUD.
    Engine::Event<std::int32_t> EvScoreUpdated;

private:
    void OnCreate(MiniTournamentAspect* created);
    void OnUpdate(MiniTournamentAspect* updated);
    void OnRemove(MiniTournamentAspect* removed);
    void OnCreateCup(MiniTournamentCupAspect* cup);
    void OnRemoveCup(MiniTournamentCupAspect* cup);
    /// The live cup with this item id, or null once it has been removed (or a restart forgot it).
    [[nodiscard]] MiniTournamentCupAspect* LiveCupOrNull(std::int32_t itemId) const;
    void EnsureCurrentScoreAndRank();

    MiniTournamentAspect* aspect = nullptr;
    /// The aspect `Reset` let go before the restart's disconnect removed its item: compared
    /// only, never read; its removal is expected.
    const MiniTournamentAspect* droppedAspect = nullptr;
    Framework::Users::UserInfoManager& userInfoManager;
    std::shared_ptr<std::vector<MiniTournamentContestant>> contestants = std::make_shared<std::vector<MiniTournamentContestant>>();
    std::int32_t currentScore = 0;
    std::int32_t currentRank = -1;
    std::int32_t lastScoreDiff = 0;
    Core::ActionQueue& actionQueue;
    Core::Timers& timers;
    const BrisenKovald::Server::ITimeContext& timeContext;
    MiniTournamentAssetsController assets;
    StartedSource started;
    BrisenKovald::Protocol::MiniTournamentRewardTable rewardTable;
    std::map<std::int32_t, std::vector<BrisenKovald::Server::ItemOrBonus>> finalRewardsCache;
    std::vector<ProgressReward> progressRewards;
    bool progressRewardScheduled = false;
    std::int32_t lastScore = 0;
    std::deque<MiniTournamentCupAspect*> cups;
    /// Raised by `Reset`: work started before a restart ends when it sees another value.
    std::uint64_t sessionGeneration = 0;
    /// Every live cup (queued or showing): a cup's actions claim it only while it lives.
    std::vector<MiniTournamentCupAspect*> claimable;
    bool currentTournamentCupResultScheduled = false;
    bool introScheduled = false;
    /// Cleared on destruction: bundle callbacks that arrive later do nothing.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Varko::MiniTournament
