/*
 * Keeps the client's picture of the team competition and opens its windows. The aspects' create,
 * update and remove callbacks drive the state, while server messages add the top list, the start
 * time and the score history. These pieces arrive separately, so IsActive is true only once all of
 * them are in, and EvUpdated tells listeners to look again. A running race and a finished cup have
 * separate aspects, scores and configs but share the counted holds on style bundles. Windows that
 * must wait their turn go through the action queue, and delayed work checks `alive` before
 * touching the manager.
 */
#include "challenges/competition/CompetitionManager.h"

#include <algorithm>
#include <utility>

#include "assets/bundles/BundleManager.h"
#include "assets/bundles/BundleManagerResult.h"
#include "challenges/competition/CompetitionAspect.h"
#include "challenges/competition/CompetitionConfig.h"
#include "challenges/competition/CompetitionScore.h"
#include "challenges/competition/view/CompetitionTopScreen.h"
#include "core/actions/ActionPriority.h"
#include "core/actions/ActionQueue.h"
#include "core/client/MessageCast.h"
#include "core/client/ServerClient.h"
#include "core/config/ClientConfig.h"
#include "core/config/ClientConfigSection.h"
#include "core/features/IChallenges.h"
#include "core/timers/AspectTime.h"
#include "core/timers/TimerId.h"
#include "core/timers/Timers.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/routines/Routine.h"
#include "engine/scene/GameObject.h"
#include "game/competition_shared.pb.h"
#include "popups/factory/PopUpFactory.h"
#include "server/protocol/CompetitionReaders.h"

namespace Varko::Competition {

namespace Msg = ::com::brisenkovald::game::protocol::MsgCompetitionShared;
using BrisenKovald::Protocol::CompetitionReaders;
using BrisenKovald::Server::ItemOrBonus;

namespace {
/// How long a style bundle stays after its last holder let go: a result that follows its race
/// (or a race that comes back) reuses it.
constexpr float kUnloadDelaySeconds = 1.0F;
// Local time is counted in ticks of 100 ns, while the configured delays are in milliseconds.
constexpr std::int64_t kTicksPerMs = 10'000;
/// Rows whose avatars the navigation loads before it shows the top screen.
constexpr std::size_t kVisibleRows = 10;

Engine::Routine UnloadLater(std::weak_ptr<bool> alive, CompetitionManager* manager, Framework::Bundles::BundleManager* bundles,
                            CompetitionKind kind) {
    // The wait ends on the first frame that takes the sum past the delay. With frames of 0.25 s
    // the fourth reaches exactly 1.0 and waits on, and the fifth, at 1.25, goes ahead.
    float waited = 0;
    while (waited <= kUnloadDelaySeconds) {
        co_await Engine::NextFrame();
        waited += Engine::Time::DeltaTime();
    }
    // The expiry test must come first, because `manager` may only be used while the manager
    // exists. A hold taken during the wait keeps the bundle loaded.
    if (alive.expired() || manager->HasLoadedBundle(kind)) co_return;
    bundles->UnloadBundle(CompetitionStyle(kind));
}
}  // namespace

struct CompetitionManager::ActiveChallenge {
    Features::ChallengeId id;
    /// How long the challenge has been idle past its idle timer's end (0 without one).
    std::int64_t idleElapsedMs = 0;
};

CompetitionManager::CompetitionManager(Client::ServerClient& client, Core::Timers& timers, MyUserIdSource myUserId,
                                       Core::ActionQueue& actions, Framework::Bundles::BundleManager& bundleManager,
                                       Features::IChallenges& challenges, RoutineStarter startRoutine)
    : timeContext(client.TimeContext()),
      timers(timers),
      myUserId(std::move(myUserId)),
      actions(actions),
      bundleManager(bundleManager),
      challenges(challenges),
      startRoutine(std::move(startRoutine)) {
    subscriptions.Add(challenges.evChallengeLocationEnter, [this](Features::ChallengeStatus status) { OnChallengeEnter(status); });
    // A challenge race is ready only while a challenge is active, which may come true after the
    // race itself is in (the challenge's badge bundle arriving last): its views look again then.
    subscriptions.Add(challenges.evActiveChallengesChanged, [this](Features::ChallengeId) {
        // Other kinds do not depend on active challenges, so their readiness cannot change here.
        if (competitionAspectOrNull != nullptr && competitionAspectOrNull->Kind() == CompetitionKind::Challenge) EvUpdated.Invoke();
    });
    client.RegisterClientConfigHandler(
        [this](const std::shared_ptr<const Client::ClientConfig>& config) { HandleClientConfig(*config); });
    client.RegisterActor<CompetitionAspect>([this](Client::ActorBuilder<CompetitionAspect>& actor) {
        actor.OnCreate([this](CompetitionAspect* aspect) { OnCreateCompetition(aspect); })
            .OnUpdate([this](CompetitionAspect* aspect) { OnUpdateCompetition(aspect); })
            .OnRemove([this](CompetitionAspect* aspect) { OnRemoveCompetition(aspect); });
    });
    // The cup has no update handler: its team scores are read once, in OnCreateCup.
    client.RegisterActor<CompetitionCupAspect>([this](Client::ActorBuilder<CompetitionCupAspect>& actor) {
        actor.OnCreate([this](CompetitionCupAspect* aspect) { OnCreateCup(aspect); })
            .OnRemove([this](CompetitionCupAspect* aspect) { OnRemoveCup(aspect); });
    });
    client.RegisterMessageHandler([this](const google::protobuf::Message& message) { OnServerMessage(message); });
}

CompetitionManager::~CompetitionManager() { *alive = false; }

// State ------------------------------------------------------------------------------------------

bool CompetitionManager::IsActive() const {
    // Each part has its own source: the config comes with the style bundle, the timer with the
    // first OnUpdateCompetition, and the start time with the history reply. Until the last of them
    // is in, the race counts as inactive, and ShowOffer and CanShowOffer refuse.
    return competitionAspectOrNull != nullptr && configOrNull != nullptr && score != nullptr && score->IsValid() &&
           timerOrNull.has_value() && startTimeOrNull.has_value() && IsReady();
}

bool CompetitionManager::IsReady() const {
    // With no race there is nothing to wait for, so this answers true; IsActive tests the aspect
    // itself.
    if (competitionAspectOrNull == nullptr) return true;
    if (competitionAspectOrNull->Kind() != CompetitionKind::Challenge) return true;
    return FirstActiveChallenge().has_value();
}

std::int32_t CompetitionManager::MyTeamId() const {
    return competitionAspectOrNull != nullptr ? competitionAspectOrNull->TeamId() : -1;
}

// Adds up all teams, not just the player's. With the default limit of 100, scores of 40 and 59
// still show the start text, while 40 and 60 do not. A race without any scores sums to 0.
bool CompetitionManager::ShowStartOffer() const {
    if (competitionAspectOrNull == nullptr) return false;
    std::int64_t sum = 0;
    for (const std::int64_t teamScore : competitionAspectOrNull->Teams()) sum += teamScore;
    return sum < clientConfig.offerStartMaxScore;
}

bool CompetitionManager::IsWining() const { return score != nullptr && score->IsWining(MyTeamId()); }

CompetitionKind CompetitionManager::Kind() const {
    return competitionAspectOrNull != nullptr ? competitionAspectOrNull->Kind() : CompetitionKind::Challenge;
}

// The pointer leads into the aspect's own reward list, so it must not be kept past the aspect's
// removal.
const std::vector<ItemOrBonus>* CompetitionManager::RewardsOrNull() const {
    return competitionAspectOrNull != nullptr ? &competitionAspectOrNull->Rewards() : nullptr;
}

const std::vector<ItemOrBonus>* CompetitionManager::CupRewardsOrNull() const {
    return competitionCupAspectOrNull != nullptr ? &competitionCupAspectOrNull->Rewards() : nullptr;
}

// The first entry of the active list stands for all of them, both for navigation and for the
// offer's idle check. The result holds copies, since `active` ends with this call.
std::optional<CompetitionManager::ActiveChallenge> CompetitionManager::FirstActiveChallenge() const {
    const auto active = challenges.ActiveChallenges();
    if (active.empty()) return std::nullopt;
    const auto& [id, info] = active.front();
    return ActiveChallenge{id, info.IdleTimerOrNull ? info.IdleTimerOrNull->ElapsedTimeMs() : 0};
}

float CompetitionManager::Progress() const {
    // The start comes from the history reply and the end from the aspect's update, in either
    // order; until both are in, the progress is 0.
    if (!startTimeOrNull || !timerOrNull) return 0;
    return static_cast<float>(CompetitionReaders::Progress(startTimeMs, timeContext.SystemTime(), timerOrNull->TimeRestMs()));
}

// Operations -------------------------------------------------------------------------------------

void CompetitionManager::Reset() {
    // Only forgets the aspects, without calling the remove handlers, so everything those would
    // clear is cleared here. The client config also falls back to its defaults until
    // HandleClientConfig runs again.
    competitionAspectOrNull = nullptr;
    competitionCupAspectOrNull = nullptr;
    startTimeOrNull.reset();
    timerOrNull.reset();
    startTimeMs = 0;
    prevScore = 0;
    clientConfig = {};
    configOrNull.reset();
    cupConfigOrNull.reset();
    historyScoresOrNull.reset();
    score.reset();
    cupScore.reset();
    top.clear();
    // The forgotten aspects held the style bundles: their holds go with them (a load still under
    // way counts for no one), and each bundle unloads a moment later unless the next session's
    // items hold it again by then.
    ++sessionGeneration;
    // The counts are emptied before the routines start. When a routine later asks HasLoadedBundle,
    // it therefore sees only holds taken after the reset.
    const std::map<CompetitionKind, std::int32_t> held = std::exchange(loadedBundles, {});
    for (const auto& [kind, count] : held) {
        if (count > 0 && startRoutine) startRoutine(UnloadLater(alive, this, &bundleManager, kind));
    }
}

// Merges the player's live score into the server's rows, sorts them and numbers the rows from 0.
// The merge is written into the stored list, so later calls find the own row already there and
// only refresh its score. Without a running race the rows are only sorted and numbered.
std::vector<CompetitionPlayerInfo> CompetitionManager::GetTop() const {
    const std::int64_t me = myUserId ? myUserId() : 0;
    if (competitionAspectOrNull != nullptr) {
        const auto own = std::find_if(top.begin(), top.end(), [me](const CompetitionPlayerInfo& row) { return row.userId == me; });
        if (own != top.end()) {
            own->score = competitionAspectOrNull->CurrentScore();
        } else {
            top.push_back(CompetitionPlayerInfo{me, competitionAspectOrNull->CurrentScore(), 0});
        }
    }
    // The sort is stable, so rows with equal scores keep their order, and an own row just appended
    // lands behind those it ties with.
    std::stable_sort(top.begin(), top.end(), [](const CompetitionPlayerInfo& a, const CompetitionPlayerInfo& b) { return a.score > b.score; });
    for (std::size_t i = 0; i < top.size(); ++i) top[i].rank = static_cast<std::int32_t>(i);
    // A player outside the server's top shows the true rank at the bottom.
    if (competitionAspectOrNull != nullptr && !top.empty() && top.back().userId == me) {
        // The position is only a lower bound for the last row. With 50 server rows and the own row
        // at index 50, a server rank of 120 shows as 120, while an outdated rank of 30 is raised
        // to 50, so the numbers never run backwards.
        top.back().rank = std::max(competitionAspectOrNull->CurrentRank(), static_cast<std::int32_t>(top.size() - 1));
    }
    return top;
}

Engine::GameObject* CompetitionManager::ShowTop() {
    // The template path comes from the race's config, so there is no top screen before the style
    // bundle has loaded. Each call creates a new instance, filled once with the rows of that
    // moment.
    Engine::GameObject* original = configOrNull ? CompetitionConfig::TemplateOrNull(configOrNull->competitionTopScreen) : nullptr;
    if (original == nullptr) return nullptr;
    Engine::GameObject* screen = Engine::Object::Instantiate(*original);
    if (auto* view = screen->GetComponent<View::CompetitionTopScreen>()) view->Init(*this, GetTop());
    return screen;
}

std::vector<std::int64_t> CompetitionManager::GetVisibleUserIds(const std::vector<CompetitionPlayerInfo>& rows) const {
    return View::CompetitionTopScreen::GetVisibleUserIds(rows);
}

Engine::GameObject* CompetitionManager::ShowOffer() {
    if (!configOrNull || !IsActive()) return nullptr;
    Engine::GameObject* original = CompetitionConfig::TemplateOrNull(configOrNull->competitionOfferPopUp);
    if (original == nullptr) return nullptr;
    // Stamped only when a template was found, so a failed attempt does not start the waiting time
    // that CanShowOffer measures.
    lastOfferShowTime = Engine::Time::LocalNowTicks();
    return &Core::PopUpFactory::Instantiate(*original);
}

Engine::GameObject* CompetitionManager::ShowNotification(bool isUp) {
    if (!configOrNull) return nullptr;
    Engine::GameObject* original =
        CompetitionConfig::TemplateOrNull(isUp ? configOrNull->teamGoUpNotification : configOrNull->teamGoDownNotification);
    return original != nullptr ? &Core::PopUpFactory::Instantiate(*original) : nullptr;
}

// Picks the look from the cup's or the race's own team and config. The result points into that
// config and must not be kept after the config is released.
const CompetitionTeamConfig* CompetitionManager::GetMyTeamConfig(bool competitionCup) const {
    std::int32_t team = -1;
    if (competitionCup) {
        if (competitionCupAspectOrNull != nullptr) team = competitionCupAspectOrNull->TeamId();
    } else if (competitionAspectOrNull != nullptr) {
        team = competitionAspectOrNull->TeamId();
    }
    const CompetitionConfig* config = competitionCup ? cupConfigOrNull.get() : configOrNull.get();
    // A negative id means no team yet; it has to be turned away before the cast to an unsigned
    // type, which would make it a huge index.
    if (config == nullptr || config->teams.empty() || team < 0) return nullptr;
    // Team ids may exceed the number of looks and wrap around: with 4 looks, team 5 uses index 1.
    return &config->teams[static_cast<std::size_t>(team) % config->teams.size()];
}

// The offer needs an active Challenge race, a window path in the style, enough time since the last
// showing and an active challenge. A player who has no score yet then gets it at once; any other
// player must have left the challenge idle for long enough.
bool CompetitionManager::CanShowOffer() const {
    if (!IsActive() || !configOrNull || configOrNull->competitionOfferPopUp.empty()) return false;
    if (competitionAspectOrNull == nullptr || competitionAspectOrNull->Kind() != CompetitionKind::Challenge) return false;
    const std::int64_t sinceLastMs = (Engine::Time::LocalNowTicks() - lastOfferShowTime) / kTicksPerMs;
    // The limit itself is still too early: with 60000 ms configured, a gap of 600,000,000 ticks is
    // exactly 60000 ms and is refused.
    if (sinceLastMs <= clientConfig.minTimeToOffer) return false;
    const auto challenge = FirstActiveChallenge();
    if (!challenge) return false;
    // Idle time is 0 when the challenge has no idle timer, so even with the default limit of 0 a
    // player with a score gets no offer then.
    return prevScore == 0 || challenge->idleElapsedMs > clientConfig.maxIdleTimeToOffer;
}

void CompetitionManager::TryShowOffer(CompetitionKind kind) {
    if (competitionAspectOrNull == nullptr || competitionAspectOrNull->Kind() != kind || !CanShowOffer()) return;
    actions.Enqueue(Core::ActionPriority::COMPETITION_OFFER, Core::PopUpFactory::NOT_ANIMATING_NO_PUPUPS_NO_MINIGAMES,
                    [this, alive = std::weak_ptr<bool>(alive)] {
                        // The action may run long after it was queued. The manager may be gone by
                        // then, and if the race has ended meanwhile, ShowOffer sees that through
                        // IsActive and opens nothing.
                        if (!alive.expired()) ShowOffer();
                    });
}

void CompetitionManager::NavigateToCompetition() {
    if (Kind() != CompetitionKind::Challenge) return;
    const auto challenge = FirstActiveChallenge();
    // Nothing happens when the challenge is already the last place navigated to.
    if (challenge && challenge->id != challenges.LastNavigatedTo()) challenges.NavigateToLocation(challenge->id);
}

void CompetitionManager::Claim() {
    if (competitionCupAspectOrNull != nullptr) competitionCupAspectOrNull->Claim();
}

bool CompetitionManager::HasLoadedBundle(CompetitionKind kind) const {
    const auto it = loadedBundles.find(kind);
    // RemoveBundle and Reset both drop entries, so a kind without one simply has no holder.
    return it != loadedBundles.end() && it->second > 0;
}

std::shared_ptr<CompetitionConfig> CompetitionManager::GetConfig(CompetitionKind kind) const {
    return bundleManager.GetAssetOrNull<CompetitionConfig>(CompetitionConfig::PathOf(CompetitionStyle(kind)));
}

// Handlers ---------------------------------------------------------------------------------------

void CompetitionManager::OnChallengeEnter(Features::ChallengeStatus status) {
    if (status == Features::ChallengeStatus::Active) TryShowOffer(CompetitionKind::Challenge);
}

void CompetitionManager::HandleClientConfig(const Client::ClientConfig& config) {
    clientConfig = Client::Section<CompetitionClientConfig>(config, Client::ClientConfig::kCompetition);
}

void CompetitionManager::OnServerMessage(const google::protobuf::Message& message) {
    std::unique_ptr<Msg::TopReply> topHolder;
    if (const auto* reply = Client::AsMessage(message, topHolder)) {
        // A top reply replaces the whole list. The ranks are left at 0 because GetTop assigns them
        // when the list is read.
        top.clear();
        for (const auto& [userId, rowScore] : CompetitionReaders::ReadTop(*reply)) top.push_back({userId, rowScore, 0});
        return;
    }
    std::unique_ptr<Msg::ScoresHistoryReply> historyHolder;
    if (const auto* reply = Client::AsMessage(message, historyHolder)) {
        // The start must be stored before Progress() is called below, which computes from it.
        startTimeMs = reply->time_begin();
        startTimeOrNull.emplace(std::make_shared<Client::AspectSystemTime>(reply->time_begin(), reply->period_delta()), timeContext);
        std::vector<std::int64_t> history(reply->history_scores().begin(), reply->history_scores().end());
        if (score) {
            score->UpdateHistory(history, Progress());
        } else {
            // The history can arrive before the competition item. It is parked here, and
            // OnCreateCompetition hands it to the new score.
            historyScoresOrNull = std::move(history);
        }
    }
}

void CompetitionManager::OnCreateCompetition(CompetitionAspect* aspect) {
    Engine::Log::Info("[CompetitionManager] OnCreateCompetition");
    competitionAspectOrNull = aspect;
    // Taking over the current score here keeps the first update from announcing a change that did
    // not happen.
    prevScore = aspect->CurrentScore();
    // The score must exist before TryLoadBundle, whose callback runs at once when the bundle is
    // already loaded and then sets the team looks on it.
    score = std::make_unique<CompetitionScore>(aspect->Teams(), clientConfig, Progress(), historyScoresOrNull);
    historyScoresOrNull.reset();
    const CompetitionKind kind = aspect->Kind();
    TryLoadBundle(kind, [this, kind] {
        // The race may have been removed or replaced by another kind during loading. Returning
        // false gives the new hold back.
        if (competitionAspectOrNull == nullptr || competitionAspectOrNull->Kind() != kind) return false;
        configOrNull = GetConfig(kind);
        if (score && configOrNull) score->SetTeamConfig(configOrNull->teams);
        // The config is one of the parts IsActive waits for, so the race may become active at this
        // point.
        EvUpdated.Invoke();
        return true;
    });
}

void CompetitionManager::OnUpdateCompetition(CompetitionAspect* aspect) {
    // Only the aspect taken over last counts; updates of an older one must not overwrite its
    // state.
    if (aspect != competitionAspectOrNull) return;
    timerOrNull.emplace(aspect->Timer(), timeContext);
    timers.Set(Core::TimerId::Competition, *timerOrNull);
    if (prevScore != aspect->CurrentScore()) {
        // Raised before `prevScore` and the team scores move on, so handlers still find the
        // previous standing in the manager and the new own score in the aspect.
        EvScoreChanged.Invoke();
        prevScore = aspect->CurrentScore();
    }
    if (score) score->Update(aspect->Teams(), Progress());
    EvUpdated.Invoke();
}

void CompetitionManager::OnRemoveCompetition(CompetitionAspect* aspect) {
    if (aspect != competitionAspectOrNull) {
        Engine::Log::Warning("[CompetitionManager] [OnRemoveCompetition] skipped");
        return;
    }
    Engine::Log::Info("[CompetitionManager] [OnRemoveCompetition] removed");
    configOrNull.reset();
    // The kind is read from the aspect, and its hold is given back only after the config from that
    // bundle has been let go. If the bundle is still loading, there is no hold yet, and the load
    // callback returns its own.
    RemoveBundle(aspect->Kind());
    competitionAspectOrNull = nullptr;
    timers.Unset(Core::TimerId::Competition);
    score.reset();
    startTimeOrNull.reset();
    timerOrNull.reset();
    prevScore = 0;
    top.clear();
    // Comes last, so listeners that query the manager already see that there is no race.
    EvUpdated.Invoke();
}

void CompetitionManager::OnCreateCup(CompetitionCupAspect* aspect) {
    competitionCupAspectOrNull = aspect;
    // A finished race is scored at full progress, 1.0, and without history.
    cupScore = std::make_unique<CompetitionScore>(aspect->Teams(), clientConfig, 1.0F, std::vector<std::int64_t>{});
    const CompetitionKind kind = aspect->Kind();
    TryLoadBundle(kind, [this, kind] {
        if (competitionCupAspectOrNull == nullptr || competitionCupAspectOrNull->Kind() != kind) return false;
        cupConfigOrNull = GetConfig(kind);
        // The result waits in the queue until the style is loaded and its turn comes, so it is
        // never opened in the middle of the item's creation.
        actions.Enqueue(Core::ActionPriority::COMPETITION_OVER, Core::PopUpFactory::NOT_ANIMATING_NO_PUPUPS,
                        [this, alive = std::weak_ptr<bool>(alive)] {
                            if (!alive.expired()) ShowResult();
                        });
        return true;
    });
}

void CompetitionManager::ShowResult() {
    // The cup may have been removed while the action was queued, so everything the window needs is
    // checked again.
    if (competitionCupAspectOrNull == nullptr || !cupScore || !cupConfigOrNull) return;
    cupScore->SetTeamConfig(cupConfigOrNull->teams);
    const bool won = cupScore->IsWining(competitionCupAspectOrNull->TeamId());
    Engine::GameObject* original =
        CompetitionConfig::TemplateOrNull(won ? cupConfigOrNull->competitionWinPopUp : cupConfigOrNull->competitionLosePopUp);
    if (original != nullptr) Core::PopUpFactory::Instantiate(*original);
}

void CompetitionManager::OnRemoveCup(CompetitionCupAspect* aspect) {
    if (aspect != competitionCupAspectOrNull) return;
    cupConfigOrNull.reset();
    cupScore.reset();
    competitionCupAspectOrNull = nullptr;
    RemoveBundle(aspect->Kind());
}

// Bundles ----------------------------------------------------------------------------------------

void CompetitionManager::TryLoadBundle(CompetitionKind kind, std::function<bool()> onLoad) {
    const std::string name = CompetitionStyle(kind);
    if (name.empty()) {
        Engine::Log::Error("[CompetitionManager][TryLoadBundle] empty bundle name");
        return;
    }
    auto loadStep = [this, name, kind, onLoad = std::move(onLoad), alive = std::weak_ptr<bool>(alive),
                     session = sessionGeneration] {
        // A load begun before a Reset belongs to the previous session and must not add a hold to
        // the new counts. `alive` is tested first because `sessionGeneration` is a member of the
        // manager.
        if (alive.expired() || session != sessionGeneration) return;
        // The load's result object is ignored; whether it worked is judged by the bundle being
        // there.
        if (!bundleManager.IsBundleLoaded(name)) {
            Engine::Log::Error("[CompetitionManager] couldn't load bundle");
            return;
        }
        // Counted before `onLoad` runs, so that a refusal can be undone by the ordinary
        // RemoveBundle, including its delayed unload.
        ++loadedBundles[kind];
        if (!onLoad()) RemoveBundle(kind);
    };
    if (bundleManager.IsBundleLoaded(name)) {
        loadStep();
    } else {
        bundleManager.LoadBundle(name, [loadStep = std::move(loadStep)](const Framework::Bundles::BundleManagerResult&) { loadStep(); });
    }
}

void CompetitionManager::RemoveBundle(CompetitionKind kind) {
    const auto it = loadedBundles.find(kind);
    if (it == loadedBundles.end()) return;
    // A race and a cup of the same kind share the count: with both loaded it is 2, removing the
    // race leaves 1 and the bundle stays, and removing the cup reaches 0 and starts the delayed
    // unload.
    if (--it->second > 0) return;
    loadedBundles.erase(it);
    if (startRoutine) startRoutine(UnloadLater(alive, this, &bundleManager, kind));
}

}  // namespace Varko::Competition
