/*
 * Follows the running tournament and its finished cups, and decides when their screens appear.
 * Aspect callbacks, server messages and notifications update the scores, standings and reward
 * tables, then raise EvUpdated. Screens wait in the action queue, often after a bundle load, so
 * their callbacks check `alive`, and the cup steps also compare the session number where they
 * touch cup state. Guard flags keep the intro, the progress reward and the cup results from being
 * started twice. Reset starts a new session by raising the number and dropping the held pointers.
 */
#include "challenges/minitournament/MiniTournamentController.h"

#include <algorithm>

#include "challenges/minitournament/BanditSlotsOverrides.h"
#include "challenges/minitournament/MiniTournamentAspect.h"
#include "server/items/Item.h"
#include "challenges/minitournament/MiniTournamentCupAspect.h"
#include "challenges/minitournament/views/MiniTournamentScreen.h"
#include "core/actions/ActionPriority.h"
#include "core/actions/ActionQueue.h"
#include "core/client/ServerClient.h"
#include "core/items.pb.h"
#include "core/timers/GameTimer.h"
#include "core/timers/Timers.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "game/minitournament_shared.pb.h"
#include "popups/factory/PopUpFactory.h"
#include "server/protocol/NotificationReaders.h"
#include "widgets/users/UserInfoManager.h"

namespace Varko::MiniTournament {

namespace Enums = BrisenKovald::Enums;
namespace Msg = com::brisenkovald::game::protocol::MsgMiniTournamentShared;
using BrisenKovald::Server::ItemOrBonus;

namespace {

std::vector<ItemOrBonus> Unpacked(const std::vector<std::int32_t>& packed) {
    std::vector<ItemOrBonus> rewards;
    rewards.reserve(packed.size());
    for (const std::int32_t value : packed) rewards.push_back(ItemOrBonus::Unpack(value));
    return rewards;
}

// The intro, cup and progress screens all wait on this one query, so a change here alters the
// timing of each of them.
const Core::CounterQuery& ScreenConditions() { return Core::PopUpFactory::NOT_ANIMATING_NO_PUPUPS_NO_MINIGAMES_NO_NOTIFICATIONS; }

}  // namespace

MiniTournamentController::MiniTournamentController(Client::ServerClient& client, Framework::Users::UserInfoManager& userInfoManager,
                                                   Core::ActionQueue& actionQueue, Core::Timers& timers,
                                                   Framework::Bundles::BundleManager& bundleManager, StartedSource started)
    : userInfoManager(userInfoManager),
      actionQueue(actionQueue),
      timers(timers),
      timeContext(client.TimeContext()),
      assets(bundleManager),
      started(std::move(started)) {
    client.RegisterActor<MiniTournamentAspect>([this](Client::ActorBuilder<MiniTournamentAspect>& actor) {
        actor.OnCreate([this](MiniTournamentAspect* a) { OnCreate(a); })
            .OnUpdate([this](MiniTournamentAspect* a) { OnUpdate(a); })
            .OnRemove([this](MiniTournamentAspect* a) { OnRemove(a); });
    });
    client.RegisterActor<MiniTournamentCupAspect>([this](Client::ActorBuilder<MiniTournamentCupAspect>& actor) {
        actor.OnCreate([this](MiniTournamentCupAspect* c) { OnCreateCup(c); }).OnRemove([this](MiniTournamentCupAspect* c) {
            OnRemoveCup(c);
        });
    });
    client.RegisterMessageHandler([this](const google::protobuf::Message& message) { OnServerMessage(message); });
    // From here on the controller is driven by callbacks. Nothing is shown or requested by the
    // constructor itself.
    client.RegisterNotificationHandler(
        [this](Enums::NotificationType type, const ItemNotify& notify) { HandleNotification(type, notify); });
}

// Pending loads and queued actions hold their own copy of this shared flag, so they can still read
// it after the controller is gone and return before touching a member.
MiniTournamentController::~MiniTournamentController() { *alive = false; }

std::string MiniTournamentController::Style() const { return aspect != nullptr ? aspect->Style() : std::string(); }

std::int32_t MiniTournamentController::MinTokensToShowStandings() const {
    return aspect != nullptr ? aspect->MinScoreToStart() : 0;
}

// With no tournament running this is false, so "not new" does not mean that an intro was
// completed.
bool MiniTournamentController::IsNew() const { return aspect != nullptr && !aspect->IntroCompleted(); }

void MiniTournamentController::CollectProgressReward() {
    // The flag allows one request at a time. It goes up before the action is sent and comes down
    // in HandleNotification or Reset, so repeated calls in between send nothing.
    if (aspect == nullptr || !aspect->HasProgressReward() || progressRewardScheduled) return;
    progressRewardScheduled = true;
    aspect->CollectProgressReward();
}

void MiniTournamentController::RenewScores() {
    if (aspect != nullptr) aspect->RenewScores();
}

void MiniTournamentController::MarkIntroComplete() {
    if (aspect != nullptr) aspect->MarkIntroComplete();
}

// Places count from zero, matching how OnServerMessage fills the cache. An unknown place gives the
// shared empty list. The reference points into the cache, so copy the list if it must outlast a
// later Rewards message.
const std::vector<ItemOrBonus>& MiniTournamentController::GetRewardsForPlace(std::int32_t place) const {
    const auto found = finalRewardsCache.find(place);
    return found != finalRewardsCache.end() ? found->second : ItemOrBonus::EMPTY_LIST();
}

std::vector<Features::BanditSlotSprite> MiniTournamentController::GetBanditSlotSprites() const {
    if (aspect == nullptr) return {};
    const auto overrides = assets.GetSlotSprite(aspect->Style());
    if (!overrides) {
        Engine::Log::Error("[MiniTournamentController][GetBanditSlotSprites] Slots config is missing");
        return {};
    }
    // Returned by value, so the list stays valid after the local asset pointer is released.
    return overrides->Sprites();
}

// Loads the style's bundle, then queues the intro. The guard goes up before the load because the
// callback may come later, and a second call in that time would queue a second intro.
void MiniTournamentController::TryShowIntro() {
    if (aspect == nullptr || aspect->IntroCompleted() || introScheduled) return;
    introScheduled = true;
    const std::string style = aspect->Style();
    assets.LoadBundle(style, [this, alive = alive, style](bool success) {
        if (!*alive || !success) return;  // a failed load keeps the guard until the restart
        actionQueue.Enqueue(Core::ActionPriority::LOWEST, ScreenConditions(), [this, alive, style] {
            // Time passes between queueing and running: the tournament may have ended, the intro
            // may have been completed or the bundle unloaded, so everything is tested again.
            // `alive` comes first because the other tests read members.
            if (!*alive || aspect == nullptr || aspect->IntroCompleted() || !assets.IsBundleLoaded(style)) return;
            (void)assets.OpenIntroScreen(style);
            introScheduled = false;
        });
    });
}

// Takes one cup through its sequence: load the bundle, copy the cup's data, queue the results
// screen, then queue the reward screen and the claim. The scheduled flag stays up throughout and
// drops when the cup vanishes, the load fails or the reward step runs.
void MiniTournamentController::BumpTournamentCupsQueue() {
    if (!CanShowTournamentsCup()) return;
    currentTournamentCupResultScheduled = true;
    MiniTournamentCupAspect* queued = cups.front();
    // The cup leaves the waiting list but stays in `claimable`, which is how LiveCupOrNull can
    // still find it after the load.
    cups.pop_front();
    const std::string style = queued->Style();
    // The load may end frames later: the cup may have been removed, or the session restarted, by
    // then, so the callback finds it again by its item id among the live cups, never by pointer.
    const std::int32_t cupId = queued->Item().Id();
    const std::uint64_t session = sessionGeneration;
    assets.LoadBundle(style, [this, alive = alive, cupId, session, style](bool success) {
        // A callback from an old session leaves the scheduled flag alone, because by now the flag
        // may belong to a cup of the new session.
        if (!*alive || session != sessionGeneration) return;
        MiniTournamentCupAspect* cup = LiveCupOrNull(cupId);
        if (cup == nullptr) {
            Engine::Log::Info("[MiniTournamentController] [BumpTournamentCupsQueue] the cup went during its load");
            // The flag drops before the recursive call so that the next cup starts from an idle
            // state; otherwise the sequence would still count as running.
            currentTournamentCupResultScheduled = false;
            BumpTournamentCupsQueue();
            return;
        }
        if (!success) {
            // The cup waits at the front for the next bump; the queue goes on for the run.
            Engine::Log::Error("[MiniTournamentController] [BumpTournamentCupsQueue] Cup bundle failed to load: " + style);
            cups.push_front(cup);
            currentTournamentCupResultScheduled = false;
            return;
        }
        // The cup item may go before the actions run: they read what they need now.
        const std::vector<MiniTournamentContestant> table = cup->Contestants();
        // Rank counts from zero. These copies are captured by value, so both screens show the same
        // result even if the cup item is removed in the meantime.
        const std::int32_t rank = cup->ZeroBasedRank();
        const std::vector<ItemOrBonus> rewards = cup->Rewards();
        const bool consolation = cup->IsConsolationReward();
        const std::int32_t top = cup->TopSize();
        actionQueue.Enqueue(Core::ActionPriority::LOWEST, ScreenConditions(), [this, alive, style, table, rank] {
            if (*alive && assets.IsBundleLoaded(style)) assets.OpenFinalResultsScreen(style, table, rank);
        });
        actionQueue.Enqueue(Core::ActionPriority::LOWEST, ScreenConditions(),
                            [this, alive, session, style, rank, rewards, consolation, top, cupId] {
                                if (!*alive || session != sessionGeneration) return;
                                // A consolation reward has its own screen, which takes no rank.
                                // With rank 2, top 10 and no consolation, the final reward screen
                                // receives 2 and 10.
                                if (consolation) {
                                    assets.OpenDefaultPrizeScreen(style, rewards);
                                } else {
                                    assets.OpenFinalRewardScreen(style, rank, rewards, top);
                                }
                                // Looked up again by id because the cup may have gone while the
                                // action waited; then there is nothing to claim, but the flag
                                // below must still drop. Nothing bumps the queue here: OnCreateCup
                                // and OnRemoveCup do that.
                                if (MiniTournamentCupAspect* cup = LiveCupOrNull(cupId)) cup->Claim();
                                currentTournamentCupResultScheduled = false;
                            });
    });
}

// Searches `claimable`, not `cups`, because a cup whose results are being shown has already left
// the waiting list.
MiniTournamentCupAspect* MiniTournamentController::LiveCupOrNull(std::int32_t itemId) const {
    const auto found = std::find_if(claimable.begin(), claimable.end(),
                                    [itemId](const MiniTournamentCupAspect* cup) { return cup->Item().Id() == itemId; });
    return found != claimable.end() ? *found : nullptr;
}

// Ends the session's pending work and forgets its aspects. Standings, scores and reward tables are
// not cleared here.
void MiniTournamentController::Reset() {
    // Loads and actions of the old session end without touching the new one's cups.
    ++sessionGeneration;
    progressRewardScheduled = false;
    currentTournamentCupResultScheduled = false;
    introScheduled = false;
    // A restart resets before the disconnect's item removals arrive: the held item's is expected.
    if (aspect != nullptr) droppedAspect = aspect;
    aspect = nullptr;
    cups.clear();
    claimable.clear();
}

// Handles two message types and ignores the rest. Contestants replaces the standings, Rewards
// replaces the progress list and writes the place rewards; listeners are told only after the new
// data is in place.
void MiniTournamentController::OnServerMessage(const google::protobuf::Message& message) {
    if (const auto* list = dynamic_cast<const Msg::Contestants*>(&message)) {
        const auto standings = BrisenKovald::Protocol::MiniTournamentReaders::ReadContestants(*list, userInfoManager.MyId());
        auto table = std::make_shared<std::vector<MiniTournamentContestant>>();
        table->reserve(standings.contestants.size());
        for (const auto& row : standings.contestants) table->push_back({row.userId, row.score, row.isSelf});
        // Swaps in a new table instead of refilling the old one, so a reader that still holds the
        // previous pointer keeps its rows unchanged.
        contestants = std::move(table);
        currentRank = standings.ownPlace;
        // A negative place means that the player has no row, and the score is then 0.
        currentScore = standings.ownPlace >= 0 ? standings.ownScore : 0;
        EvUpdated.Invoke();
        return;
    }
    if (const auto* rewards = dynamic_cast<const Msg::Rewards*>(&message)) {
        rewardTable.Apply(*rewards);
        // Cleared first because the loop appends; otherwise a second Rewards message would list
        // each progress step twice.
        progressRewards.clear();
        for (const auto& progress : rewardTable.Progress()) progressRewards.push_back({progress.score, Unpacked(progress.packedRewards)});
        // A message with three places writes keys 0, 1 and 2.
        for (int place = 0; place < rewards->place_size(); ++place) {
            finalRewardsCache[place] = Unpacked(rewardTable.PlaceReward(place));
        }
        EvUpdated.Invoke();
    }
}

void MiniTournamentController::HandleNotification(Enums::NotificationType type, const ItemNotify& notify) {
    if (type != Enums::NotificationType::MiniTournamentProgress) return;
    const auto progress = BrisenKovald::Protocol::Notifications::MiniTournamentProgressNotify::Read(notify);
    // The rewards are unpacked now and captured by value, since the notification is only borrowed
    // for this call and the action runs later.
    const std::vector<ItemOrBonus> rewards = Unpacked(progress.rewards);
    const std::int32_t index = progress.index;
    actionQueue.Enqueue(Core::ActionPriority::LOWEST, ScreenConditions(), [this, alive = alive, rewards, index] {
        if (!*alive) return;
        const std::string style = Style();
        Engine::GameObject* screen = assets.OpenMainScreen(style);
        auto* main = screen != nullptr ? screen->GetComponentInChildren<MiniTournamentScreen>(true) : nullptr;
        if (main == nullptr) return;
        // The reward screen opens from the chest animation's callback, so it follows the chest.
        // The total is read at that moment from the current progress list, while the index is the
        // one from the notification.
        main->AnimateChest([this, alive, style, rewards, index] {
            if (*alive) assets.OpenProgressRewardScreen(style, rewards, index, static_cast<std::int32_t>(progressRewards.size()));
        });
    });
    // The flag has to drop first, or CollectProgressReward would return at its guard. If another
    // reward is ready it is requested at once, without waiting for the queued screen.
    progressRewardScheduled = false;
    CollectProgressReward();
}

void MiniTournamentController::OnCreate(MiniTournamentAspect* created) {
    Engine::Log::Info("[MiniTournamentController] [OnCreate] aspect registered");
    // Only logged: the newer aspect still takes over below.
    if (aspect != nullptr) Engine::Log::Error("[MiniTournamentController] [OnCreate] aspect has been already registered");
    aspect = created;
    // Sets the baseline for OnUpdate, so tokens held before this point do not count as a gain.
    lastScore = created->CurrentScore();
    lastScoreDiff = 0;
    CollectProgressReward();
    if (started && started()) {
        // The reels and the token effect need the style's art whether or not the intro still
        // shows (the intro's own load is the only other one after the start-up).
        if (created->IntroCompleted() && !assets.IsBundleLoaded(created->Style())) assets.LoadBundle(created->Style(), [](bool) {});
        TryShowIntro();
    }
}

void MiniTournamentController::OnUpdate(MiniTournamentAspect* updated) {
    if (updated != aspect) {
        Engine::Log::Error("[MiniTournamentController] [OnUpdate] Unknown aspect");
        return;
    }
    // Runs before the event at the end, so listeners find the rank and the player's row in step
    // with the new score.
    EnsureCurrentScoreAndRank();
    const std::int32_t score = updated->CurrentScore();
    // Gains add up over updates and never go below zero. From score 10 and delta 0, a score of 15
    // gives 5 and then 18 gives 8; a fall to 4 would give -6 and is held at 0.
    lastScoreDiff = std::max(0, lastScoreDiff + score - lastScore);
    lastScore = score;
    Engine::Log::InfoF("[MiniTournamentController] [OnUpdate] New score: {0}. Delta: {1}", score, lastScoreDiff);
    timers.Set(Core::TimerId::MiniTournament,
               Client::GameTimer(std::make_shared<Client::AspectGameTime>(updated->Time()), timeContext));
    Engine::Log::InfoF("[MiniTournamentController] Timer MiniTournament: {0} ms left", timers.GetTimeRestMs(Core::TimerId::MiniTournament));
    EvUpdated.Invoke();
}

void MiniTournamentController::OnRemove(MiniTournamentAspect* removed) {
    if (removed != aspect) {
        // This is the late removal of an aspect that Reset already let go. It is expected, so it
        // is not an error, and the state of the new session must stay untouched.
        if (removed == droppedAspect) {
            droppedAspect = nullptr;
            return;
        }
        Engine::Log::Error("[MiniTournamentController] [OnRemove] Unknown aspect");
        return;
    }
    Engine::Log::Info("[MiniTournamentController] [OnRemove] aspect removed");
    aspect = nullptr;
    // A new empty table, never null, because EnsureCurrentScoreAndRank dereferences the pointer
    // without a test.
    contestants = std::make_shared<std::vector<MiniTournamentContestant>>();
    currentScore = 0;
    currentRank = -1;
    lastScore = 0;
    lastScoreDiff = 0;
    timers.Unset(Core::TimerId::MiniTournament);
    EvUpdated.Invoke();
}

// Writes the live score into the player's row and sorts only if the row may have moved. Scores 50,
// 40, 30 with the player last: at 35 the first row not above it is the player's own, index 2, so
// nothing moves. At 45 that row is index 1, so the table is sorted and the rank becomes 1.
void MiniTournamentController::EnsureCurrentScoreAndRank() {
    const std::int32_t s = aspect != nullptr ? aspect->CurrentScore() : 0;
    auto& table = *contestants;
    // Searched before the player's row is updated and relies on descending scores. On a tie the
    // equal row is found, so the sort runs and ContestantsOrder puts the player ahead.
    const auto first = std::find_if(table.begin(), table.end(), [s](const MiniTournamentContestant& c) { return c.Score <= s; });
    const std::int32_t k = first == table.end() ? -1 : static_cast<std::int32_t>(first - table.begin());
    std::int32_t r = -1;
    if (currentRank != -1 && currentRank < static_cast<std::int32_t>(table.size())) {
        currentScore = s;
        table[static_cast<std::size_t>(currentRank)].UpdateScore(s);
        r = currentRank;
    }
    // Equal values mean the row is already in place. Both are -1 when the player has no valid row
    // and no score is at or below theirs.
    if (k == r) return;
    std::stable_sort(table.begin(), table.end(), ContestantsOrder);
    // The rank comes from the sorted table through the Me flag, because the index found earlier
    // describes the order before the sort.
    const auto me = std::find_if(table.begin(), table.end(), [](const MiniTournamentContestant& c) { return c.Me; });
    currentRank = me == table.end() ? -1 : static_cast<std::int32_t>(me - table.begin());
}

void MiniTournamentController::OnCreateCup(MiniTournamentCupAspect* cup) {
    Engine::Log::Info("[MiniTournamentController] [OnCreateCup] aspect registered");
    // Read before the cup is listed, since the bump below may start the sequence that copies its
    // table.
    cup->ReadContestants(userInfoManager.MyId());
    // `cups` holds those waiting to be shown, while `claimable` holds every live cup until its
    // removal.
    cups.push_back(cup);
    claimable.push_back(cup);
    if (started && started()) BumpTournamentCupsQueue();
}

void MiniTournamentController::OnRemoveCup(MiniTournamentCupAspect* cup) {
    Engine::Log::Info("[MiniTournamentController] [OnRemoveCup]");
    // The cup may have left this list already when its sequence began, so a miss is normal. Both
    // lists must drop the pointer before the bump, which could otherwise pick up a removed cup.
    if (const auto found = std::find(cups.begin(), cups.end(), cup); found != cups.end()) cups.erase(found);
    std::erase(claimable, cup);
    if (started && started()) BumpTournamentCupsQueue();
}

}  // namespace Varko::MiniTournament
