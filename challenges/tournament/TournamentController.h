#pragma once
// The league tournament: the player's standing, the finished tournament's cup, the rules and
// rewards, the neighbours around the player and the rules for a rank-change notice.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "challenges/tournament/TournamentAspect.h"
#include "challenges/tournament/TournamentCalculator.h"
#include "core/client/ActorBase.h"
#include "core/counters/CounterQuery.h"
#include "core/features/ITournamentState.h"
#include "core/timers/AspectTime.h"
#include "engine/Event.h"
#include "server/items/ItemOrBonus.h"

namespace google::protobuf {
class Message;
}
namespace com::brisenkovald::game::protocol::MsgTournamentShared {
class TournamentClientStatus;
}
namespace BrisenKovald::Server {
class ITimeContext;
}
namespace Varko::Client {
class ServerClient;
}
namespace Varko::Core {
class ActionQueue;
class PopUpFactory;
class Timers;
}  // namespace Varko::Core
namespace Varko::Framework::Users {
class UserInfoManager;
}

namespace Varko::Tournament {

class TournamentCupAspect;
class TournamentTopAspect;

/// One player near the player's rank, as the server sends it.
struct TournamentNeighbor {
    std::int64_t UserId = 0;
    std::int32_t Score = 0;
    std::int32_t ZeroBasedPosition = 0;
};

/// The one owner of the league tournament's state. The server decides every outcome; this mirrors
/// the tournament, cup and top items and the pushed `TournamentNeighbors` and
/// `TournamentClientStatus`, publishes the timers `TournamentStart` / `TournamentEnd`, and queues
/// the rank-change notice. Made once by the game context (row 48, getter `Tournament`); it is the
/// navigation's `ITournamentState`. Main thread only.
class TournamentController final : public Client::ActorBase<TournamentAspect>, public Features::ITournamentState {
public:
    /// All must hold for the rank-change notice.
    static const Core::CounterQuery NOTIFICATION_CONDITIONS;

    /// Registers, in order: itself as the tournament item's actor, the cup's and the top entry's
    /// actors and the message handler. The factory may be null (nothing opens).
    TournamentController(Client::ServerClient& client, Core::PopUpFactory* popUpFactory, Core::ActionQueue& actionQueue,
                         Core::Timers& timers, Framework::Users::UserInfoManager& userInfoManager);
    ~TournamentController() override;
    TournamentController(const TournamentController&) = delete;
    TournamentController& operator=(const TournamentController&) = delete;

    // ITournamentState
    [[nodiscard]] bool HasRewards() const override { return cupAspect != nullptr; }
    [[nodiscard]] bool Active() const override;
    [[nodiscard]] bool Locked() const override;
    [[nodiscard]] bool WaitStart() const override;
    [[nodiscard]] Features::TournamentInfo GetInfo() const override;
    [[nodiscard]] std::vector<std::int64_t> GetVisibleUserIds(const Features::TournamentInfo& info) const override;

    [[nodiscard]] bool HasTournament() const { return tournamentAspect != nullptr; }
    [[nodiscard]] std::int32_t League() const;
    /// min(num2, neighbours − 1): -1 while there are no neighbours.
    [[nodiscard]] std::int32_t CurrentRank() const;
    [[nodiscard]] std::int32_t CurrentScore() const;
    [[nodiscard]] std::int32_t PrevRank() const;
    [[nodiscard]] std::int32_t PrevScore() const;
    [[nodiscard]] std::int32_t DeltaScore() const;
    [[nodiscard]] std::int32_t PrevNotificationRank() const { return prevNotificationRank; }
    [[nodiscard]] std::int32_t PrevNotificationScore() const { return prevNotificationScore; }
    /// The one-based place of the pending cup (1 without one).
    [[nodiscard]] std::int32_t CupPlace() const;
    /// The pending cup's rewards; none without a cup.
    [[nodiscard]] std::optional<std::vector<BrisenKovald::Server::ItemOrBonus>> Rewards() const;
    [[nodiscard]] std::int32_t CupLeague() const;
    [[nodiscard]] std::int32_t CupLeaguePromoted() const;
    [[nodiscard]] std::int32_t MaxLeagueIndex() const { return maxLeagueIndex; }
    /// Replaced whole by each `TournamentNeighbors`, never changed in place.
    [[nodiscard]] const std::shared_ptr<const std::vector<TournamentNeighbor>>& Neighbors() const { return neighbors; }
    /// The neighbours' user ids, in place order (the player's own among them).
    [[nodiscard]] std::vector<std::int64_t> NeighborUserIds() const;
    [[nodiscard]] TournamentCalculator& Calculator() { return calculator; }
    [[nodiscard]] const TournamentCalculator& Calculator() const { return calculator; }

    /// `NotificationShown`, then MarkRead on the tournament item.
    void MarkAsSeen();
    /// The current standing counts as shown.
    void NotificationShown();
    /// Collect on the pending cup.
    void ClaimRewards();
    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>& FindMaxRewardsForLeague(std::int32_t league) const;
    /// The HUD badge's test.
    [[nodiscard]] bool HasSignificantChange() const;
    /// The rank-change notice's test.
    [[nodiscard]] bool CanShowNotification() const;

    void OnServerMessage(const google::protobuf::Message* message);

    using ActorBase<TournamentAspect>::OnCreate;
    using ActorBase<TournamentAspect>::OnUpdate;
    using ActorBase<TournamentAspect>::OnRemove;
    void OnCreate(TournamentAspect* aspect) override;
    void OnUpdate(TournamentAspect* aspect) override;
    void OnRemove(TournamentAspect* aspect) override;

    Engine::Event<> EvUpdated;

private:
    void OnCreateCup(TournamentCupAspect* cup);
    void OnRemoveCup(TournamentCupAspect* cup);
    void UpdateStatus(const com::brisenkovald::game::protocol::MsgTournamentShared::TournamentClientStatus& message);
    void UpdateTimers();
    void TryShowNotification();

    TournamentAspect* tournamentAspect = nullptr;
    TournamentCupAspect* cupAspect = nullptr;
    std::optional<Client::AspectSystemTime> startTime;
    std::optional<Client::AspectSystemTime> endTime;
    Core::Timers& timers;
    const BrisenKovald::Server::ITimeContext& timeContext;
    Core::PopUpFactory* popUpFactory;
    Core::ActionQueue& actionQueue;
    Framework::Users::UserInfoManager& userInfoManager;
    std::map<std::int32_t, std::vector<BrisenKovald::Server::ItemOrBonus>> maxRewards;
    std::int32_t maxLeagueIndex = 0;
    TournamentCalculator calculator;
    std::shared_ptr<const std::vector<TournamentNeighbor>> neighbors = std::make_shared<const std::vector<TournamentNeighbor>>();
    std::int32_t prevNotificationRank = 0;
    std::int32_t prevNotificationScore = 0;
};

}  // namespace Varko::Tournament
