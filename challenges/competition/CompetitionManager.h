#pragma once
// The team competition: the running race and the result of a finished one, the top list, the
// offer and the style bundles the race is drawn from.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "challenges/competition/CompetitionClientConfig.h"
#include "challenges/competition/CompetitionKind.h"
#include "core/features/ICompetitionTop.h"
#include "core/timers/GameTimer.h"
#include "engine/Event.h"
#include "server/items/ItemOrBonus.h"

namespace google::protobuf {
class Message;
}
namespace Engine {
class GameObject;
class Routine;
}
namespace Varko::Client {
class ServerClient;
struct ClientConfig;
}
namespace Varko::Core {
class ActionQueue;
class Timers;
}
namespace Varko::Features {
class IChallenges;
enum class ChallengeStatus : std::int32_t;
}
namespace Varko::Framework::Bundles {
class BundleManager;
}

namespace Varko::Competition {

class CompetitionAspect;
class CompetitionCupAspect;
class CompetitionConfig;
class CompetitionScore;
struct CompetitionTeamConfig;

/// One row of the top list: a user, the score and the place (from 0).
using CompetitionPlayerInfo = Features::CompetitionPlayerInfo;

/// Made once by the game context (row 71) and reset on restart. It mirrors the competition item
/// and the result item (at most one of each), the pushed top list and score history, and holds
/// the style bundle of each kind for as long as one of them needs it. The race is shown
/// (`IsActive`) only once the item, its first update, the style asset, the history and, for a
/// challenge competition, an active challenge are all there. Main thread only.
class CompetitionManager final : public Features::ICompetitionTop {
public:
    using MyUserIdSource = std::function<std::int64_t()>;
    /// Starts a routine on the persistent host.
    using RoutineStarter = std::function<void(Engine::Routine)>;

    /// Registers, in order: the challenge-location handler, the client-configuration handler,
    /// the actors of the competition and of the result, the message handler.
    CompetitionManager(Client::ServerClient& client, Core::Timers& timers, MyUserIdSource myUserId, Core::ActionQueue& actions,
                       Framework::Bundles::BundleManager& bundleManager, Features::IChallenges& challenges,
                       RoutineStarter startRoutine);
    ~CompetitionManager() override;
    CompetitionManager(const CompetitionManager&) = delete;
    CompetitionManager& operator=(const CompetitionManager&) = delete;

    // State
    [[nodiscard]] bool IsActive() const override;
    [[nodiscard]] bool IsReady() const;
    [[nodiscard]] std::int32_t MyTeamId() const;
    [[nodiscard]] bool ShowStartOffer() const;
    [[nodiscard]] bool IsWining() const;
    [[nodiscard]] CompetitionKind Kind() const;
    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>* RewardsOrNull() const;
    [[nodiscard]] const std::vector<BrisenKovald::Server::ItemOrBonus>* CupRewardsOrNull() const;
    [[nodiscard]] CompetitionScore* ScoreOrNull() const { return score.get(); }
    [[nodiscard]] CompetitionScore* CupScoreOrNull() const { return cupScore.get(); }
    [[nodiscard]] CompetitionAspect* CompetitionAspectOrNull() const { return competitionAspectOrNull; }
    [[nodiscard]] CompetitionCupAspect* CompetitionCupAspectOrNull() const { return competitionCupAspectOrNull; }
    [[nodiscard]] const CompetitionClientConfig& ClientConfig() const { return clientConfig; }
    [[nodiscard]] const CompetitionConfig* ConfigOrNull() const { return configOrNull.get(); }
    [[nodiscard]] std::int64_t MyUserId() const { return myUserId ? myUserId() : 0; }
    /// The queue the race widget defers its place changes to.
    [[nodiscard]] Core::ActionQueue& Actions() const { return actions; }

    // Operations
    /// Forgets the items, timers, scores, configurations and the top list; keeps the bundle
    /// counts and the last time the offer was shown, so a restart does not shorten its wait.
    void Reset();
    /// The top list with the player's own row brought up to date, highest score first.
    [[nodiscard]] std::vector<CompetitionPlayerInfo> GetTop() const override;
    /// The top screen, filled; null without the style asset or its template.
    Engine::GameObject* ShowTop() override;
    [[nodiscard]] std::vector<std::int64_t> GetVisibleUserIds(const std::vector<CompetitionPlayerInfo>& top) const override;
    Engine::GameObject* ShowOffer();
    Engine::GameObject* ShowNotification(bool isUp);
    /// The look of the player's team in the running race (false) or in the result (true).
    [[nodiscard]] const CompetitionTeamConfig* GetMyTeamConfig(bool competitionCup) const;
    [[nodiscard]] bool CanShowOffer() const;
    void TryShowOffer(CompetitionKind kind);
    void NavigateToCompetition();
    void Claim();
    [[nodiscard]] bool HasLoadedBundle(CompetitionKind kind) const;
    [[nodiscard]] std::shared_ptr<CompetitionConfig> GetConfig(CompetitionKind kind) const;

    // Handlers (registered by the constructor; public for the tests of their order)
    void OnChallengeEnter(Features::ChallengeStatus status);
    void HandleClientConfig(const Client::ClientConfig& config);
    void OnServerMessage(const google::protobuf::Message& message);
    void OnCreateCompetition(CompetitionAspect* aspect);
    void OnUpdateCompetition(CompetitionAspect* aspect);
    void OnRemoveCompetition(CompetitionAspect* aspect);
    void OnCreateCup(CompetitionCupAspect* aspect);
    void OnRemoveCup(CompetitionCupAspect* aspect);

    Engine::Event<> EvUpdated;
    Engine::Event<> EvScoreChanged;

private:
    struct ActiveChallenge;
    [[nodiscard]] std::optional<ActiveChallenge> FirstActiveChallenge() const;
    [[nodiscard]] float Progress() const;
    void TryLoadBundle(CompetitionKind kind, std::function<bool()> onLoad);
    void RemoveBundle(CompetitionKind kind);
    void ShowResult();

    const BrisenKovald::Server::ITimeContext& timeContext;
    Core::Timers& timers;
    MyUserIdSource myUserId;
    Core::ActionQueue& actions;
    Framework::Bundles::BundleManager& bundleManager;
    Features::IChallenges& challenges;
    RoutineStarter startRoutine;

    CompetitionAspect* competitionAspectOrNull = nullptr;
    CompetitionCupAspect* competitionCupAspectOrNull = nullptr;
    /// Kept sorted by `GetTop`, which the navigation calls through a const interface.
    mutable std::vector<CompetitionPlayerInfo> top;
    std::optional<Client::GameTimer> startTimeOrNull;
    std::optional<Client::GameTimer> timerOrNull;
    std::int64_t startTimeMs = 0;
    std::int32_t prevScore = 0;
    std::map<CompetitionKind, std::int32_t> loadedBundles;
    /// Raised by `Reset`: a bundle load of the old session then holds nothing.
    std::uint64_t sessionGeneration = 0;
    CompetitionClientConfig clientConfig;
    std::shared_ptr<CompetitionConfig> configOrNull;
    std::shared_ptr<CompetitionConfig> cupConfigOrNull;
    std::optional<std::vector<std::int64_t>> historyScoresOrNull;
    /// Local time in 100-ns ticks; starts at the earliest date, so the first offer may come at once.
    std::int64_t lastOfferShowTime = 0;
    std::unique_ptr<CompetitionScore> score;
    std::unique_ptr<CompetitionScore> cupScore;
    Engine::Subscriptions subscriptions;
    /// Read by pending bundle callbacks and queued actions: the manager went.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Varko::Competition
