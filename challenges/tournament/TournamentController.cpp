/*
 * Mirrors the league tournament from server items and pushed messages and answers the screens'
 * questions about it. Actor callbacks fill `tournamentAspect` and `cupAspect`, while
 * `OnServerMessage` brings the neighbours, rules, times and maximum rewards. Status messages, cup
 * changes and the tournament's update or removal raise `EvUpdated` once the new state is in place.
 * An item update then tests whether a rank-change notice is due, measured against the standing
 * last saved as shown. The getters accept a missing tournament or cup and fall back to defaults.
 */
#include "challenges/tournament/TournamentController.h"

#include <algorithm>

#include "challenges/tournament/TournamentAspect.h"
#include "challenges/tournament/TournamentCupAspect.h"
#include "challenges/tournament/TournamentScreen.h"
#include "challenges/tournament/TournamentTopAspect.h"
#include "core/actions/ActionPriority.h"
#include "core/actions/ActionQueue.h"
#include "core/client/ServerClient.h"
#include "core/timers/GameTimer.h"
#include "core/timers/Timers.h"
#include "engine/Log.h"
#include "game/tournament_shared.pb.h"
#include "popups/factory/PopUpFactory.h"
#include "widgets/users/UserInfoManager.h"

namespace Varko::Tournament {

namespace Msg = com::brisenkovald::game::protocol::MsgTournamentShared;
using BrisenKovald::Server::ItemOrBonus;
using BrisenKovald::Server::ItemUnit;
using Core::CounterCompareOp;
using Core::CounterID;
using Core::CounterQueryItem;

// Holds the queued notice back until no pop-up, notification, important animation or navigation
// task is counted and the player has reached level 2.
const Core::CounterQuery TournamentController::NOTIFICATION_CONDITIONS{
    CounterQueryItem(CounterID::LocationBuild, CounterCompareOp::Equal, 0),
    CounterQueryItem(CounterID::NumNavigationTasks, CounterCompareOp::Equal, 0),
    CounterQueryItem(CounterID::NumActivePopUps, CounterCompareOp::Equal, 0),
    CounterQueryItem(CounterID::NumActiveNotifications, CounterCompareOp::Equal, 0),
    CounterQueryItem(CounterID::NumImportantAnimations, CounterCompareOp::Equal, 0),
    CounterQueryItem(CounterID::PlayerLevel, CounterCompareOp::GreaterOrEqual, 2)};

TournamentController::TournamentController(Client::ServerClient& client, Core::PopUpFactory* popUpFactory,
                                           Core::ActionQueue& actionQueue, Core::Timers& timers,
                                           Framework::Users::UserInfoManager& userInfoManager)
    : timers(timers),
      timeContext(client.TimeContext()),
      popUpFactory(popUpFactory),
      actionQueue(actionQueue),
      userInfoManager(userInfoManager) {
    // This and the handlers below keep `this`, so the controller must still exist whenever the
    // client calls them.
    client.RegisterActor<TournamentAspect>(this);
    client.RegisterActor<TournamentCupAspect>([this](Client::ActorBuilder<TournamentCupAspect>& actor) {
        actor.OnCreate([this](TournamentCupAspect* cup) { OnCreateCup(cup); }).OnRemove([this](TournamentCupAspect* cup) {
            OnRemoveCup(cup);
        });
    });
    // No pointer to the top item is kept here; its arrival and removal merely tell listeners to
    // read again.
    client.RegisterActor<TournamentTopAspect>([this](Client::ActorBuilder<TournamentTopAspect>& actor) {
        actor.OnCreate([this](TournamentTopAspect*) { EvUpdated.Invoke(); }).OnRemove([this](TournamentTopAspect*) {
            EvUpdated.Invoke();
        });
    });
    client.RegisterMessageHandler([this](const google::protobuf::Message& message) { OnServerMessage(&message); });
}

TournamentController::~TournamentController() = default;

bool TournamentController::Active() const { return tournamentAspect != nullptr && tournamentAspect->Active(); }
// No tournament counts as locked, whereas `Active` and `WaitStart` answer false, so all three
// agree that there is nothing to play.
bool TournamentController::Locked() const { return tournamentAspect == nullptr || tournamentAspect->Locked(); }
bool TournamentController::WaitStart() const { return tournamentAspect != nullptr && tournamentAspect->WaitStart(); }
std::int32_t TournamentController::League() const { return tournamentAspect != nullptr ? tournamentAspect->League() : 1; }

std::int32_t TournamentController::CurrentRank() const {
    const std::int32_t rank = tournamentAspect != nullptr ? tournamentAspect->CurrentRank() : 0;
    // Keeps the rank inside the neighbour list: rank 7 with 5 neighbours gives 4. The size is cast
    // to a signed type before the subtraction, so an empty list gives -1 and not a huge unsigned
    // number.
    return std::min<std::int32_t>(rank, static_cast<std::int32_t>(neighbors->size()) - 1);
}

std::int32_t TournamentController::CurrentScore() const { return tournamentAspect != nullptr ? tournamentAspect->CurrentScore() : 0; }
std::int32_t TournamentController::PrevRank() const { return tournamentAspect != nullptr ? tournamentAspect->PrevRank() : 0; }
std::int32_t TournamentController::PrevScore() const { return tournamentAspect != nullptr ? tournamentAspect->PrevScore() : 0; }
std::int32_t TournamentController::DeltaScore() const {
    return tournamentAspect != nullptr ? tournamentAspect->CurrentScore() - tournamentAspect->PrevScore() : 0;
}

std::int32_t TournamentController::CupPlace() const { return cupAspect != nullptr ? cupAspect->Place() : 1; }
std::int32_t TournamentController::CupLeague() const { return cupAspect != nullptr ? cupAspect->League() : 1; }
std::int32_t TournamentController::CupLeaguePromoted() const { return cupAspect != nullptr ? cupAspect->LeaguePromoted() : 0; }

std::optional<std::vector<ItemOrBonus>> TournamentController::Rewards() const {
    if (cupAspect == nullptr) return std::nullopt;
    return cupAspect->Rewards();
}

void TournamentController::MarkAsSeen() {
    // Saves the standing as the new baseline, so `CanShowNotification` measures later changes from
    // what the player has just seen.
    NotificationShown();
    if (tournamentAspect != nullptr) tournamentAspect->MarkAsSeen();
}

void TournamentController::NotificationShown() {
    if (tournamentAspect == nullptr) return;
    prevNotificationRank = tournamentAspect->CurrentRank();
    prevNotificationScore = tournamentAspect->CurrentScore();
}

void TournamentController::ClaimRewards() {
    if (cupAspect != nullptr) cupAspect->Claim();
}

// The reference points into `maxRewards`, which the next status message or the tournament's
// removal clears; copy the list to keep it longer.
const std::vector<ItemOrBonus>& TournamentController::FindMaxRewardsForLeague(std::int32_t league) const {
    if (const auto found = maxRewards.find(league); found != maxRewards.end()) return found->second;
    Engine::Log::Error("[TournamentAspect] [FindMaxRewardsForLeague] Max rewards not found for league $" + std::to_string(league));
    return ItemOrBonus::EMPTY_LIST();
}

bool TournamentController::HasSignificantChange() const {
    if (tournamentAspect == nullptr || !tournamentAspect->Active() || tournamentAspect->Locked()) return false;
    if (tournamentAspect->IsNew()) return true;
    // Server ranks may be any 32-bit value: the product is taken in 64 bits.
    const std::int64_t p = tournamentAspect->PrevRank();
    const std::int64_t c = CurrentRank();
    // True for a move into or out of first place, or from no rank to a place below first. Ranks 0
    // and 2 give product 0, and -1 and 3 give -3; ranks 2 and 3 give 6 and go on to the league
    // comparison.
    if (p * c < 0 || (p != c && p * c == 0)) return true;
    // Each rank is paired with its own score, because the league status depends on both.
    return calculator.LeagueStatusByRank(static_cast<std::int32_t>(p), tournamentAspect->PrevScore()) !=
           calculator.LeagueStatusByRank(static_cast<std::int32_t>(c), tournamentAspect->CurrentScore());
}

bool TournamentController::CanShowNotification() const {
    if (tournamentAspect == nullptr || !tournamentAspect->Active() || tournamentAspect->Locked()) return false;
    if (CurrentScore() <= 0) return false;
    const std::int64_t r1 = CurrentRank();
    // A negative saved rank means there is nothing to compare with, so the current rank stands in
    // and the two rank tests below cannot fire.
    const std::int64_t r0 = prevNotificationRank < 0 ? r1 : prevNotificationRank;
    // A climb of at least five places: from 9 to 4 passes, from 8 to 4 does not. A fall gives a
    // negative difference and has to pass one of the later tests.
    if (r0 - r1 > 4) return true;
    if (r0 >= 0 && r0 != r1 && r0 * r1 == 0) return true;
    return calculator.LeagueStatusByRank(static_cast<std::int32_t>(r0), prevNotificationScore) !=
           calculator.LeagueStatusByRank(static_cast<std::int32_t>(r1), CurrentScore());
}

Features::TournamentInfo TournamentController::GetInfo() const {
    Features::TournamentInfo info;
    const auto count = static_cast<std::int32_t>(neighbors->size());
    std::int32_t a = CurrentRank();
    const std::int64_t me = userInfoManager.MyId();
    const std::int32_t s = CurrentScore();
    std::int32_t b = 0;
    // Without a previous rank the player is taken to have started last, so with 10 neighbours `b`
    // is 9 and reaching rank 3 shows as a gain of 6.
    if (tournamentAspect != nullptr) b = tournamentAspect->PrevRank() < 0 ? std::max(0, count - 1) : tournamentAspect->PrevRank();
    auto& rows = info.neighbors;
    const auto playerRow = [&](std::int32_t rank) { rows.push_back({me, b - rank, s, DeltaScore()}); };
    for (std::int32_t i = 0; i < count; ++i) {
        // Compares the rows written so far, not `i`, because the player's own entry is skipped and
        // the two can drift apart. The row goes in ahead of the neighbour that would otherwise
        // take that place.
        if (static_cast<std::int32_t>(rows.size()) == a) playerRow(a);
        const TournamentNeighbor& neighbor = (*neighbors)[static_cast<std::size_t>(i)];
        if (neighbor.UserId == me) continue;
        // A neighbour's score never contradicts the player's side of the table.
        const bool keeps = i > a ? neighbor.Score < s : neighbor.Score >= s;
        rows.push_back({neighbor.UserId, 0, keeps ? neighbor.Score : s, 0});
    }
    // Reached when the player is last but the server listed them earlier. For the list player, A
    // with `a` = 1, the loop writes just A, and the player's row follows at index 1. With no
    // neighbours `a` is -1, so no row is added.
    if (static_cast<std::int32_t>(rows.size()) <= a) {
        a = static_cast<std::int32_t>(rows.size());
        playerRow(a);
    }
    info.myRank = a;
    info.myPrevRank = b;
    return info;
}

std::vector<std::int64_t> TournamentController::NeighborUserIds() const {
    std::vector<std::int64_t> ids;
    ids.reserve(neighbors->size());
    for (const TournamentNeighbor& neighbor : *neighbors) ids.push_back(neighbor.UserId);
    return ids;
}

std::vector<std::int64_t> TournamentController::GetVisibleUserIds(const Features::TournamentInfo& info) const {
    return TournamentScreen::GetVisibleUserIds(info);
}

void TournamentController::OnServerMessage(const google::protobuf::Message* message) {
    if (message == nullptr) return;
    if (const auto* list = dynamic_cast<const Msg::TournamentNeighbors*>(message)) {
        // The new list is built aside and then swapped in, so a caller holding the old shared
        // pointer keeps an unchanged list.
        auto replaced = std::make_shared<std::vector<TournamentNeighbor>>();
        replaced->reserve(static_cast<std::size_t>(list->neighbor_size()));
        for (const auto& entry : list->neighbor()) replaced->push_back({entry.user_id(), entry.score(), entry.zero_based_position()});
        neighbors = std::move(replaced);
        return;
    }
    if (const auto* status = dynamic_cast<const Msg::TournamentClientStatus*>(message)) UpdateStatus(*status);
}

void TournamentController::UpdateStatus(const Msg::TournamentClientStatus& message) {
    // A status without a calculator leaves the earlier rules and their cached rewards in force.
    if (message.has_calculator()) calculator.Update(message.calculator());
    startTime.emplace(message.start_time(), 0);
    endTime.emplace(message.end_time(), 0);
    UpdateTimers();
    maxLeagueIndex = 0;
    // Rebuilt from nothing, so leagues absent from this message disappear. If a league comes
    // twice, the later entry wins.
    maxRewards.clear();
    for (const auto& entry : message.max_rewards()) {
        std::vector<ItemOrBonus> list;
        for (const auto& reward : entry.rewards()) list.emplace_back(ItemUnit::FromPackedType(reward.type_id(), reward.num()), std::nullopt);
        maxRewards[entry.league()] = std::move(list);
        maxLeagueIndex = std::max(entry.league(), maxLeagueIndex);
    }
    // Raised last, so listeners find the rules, timers and rewards already renewed.
    EvUpdated.Invoke();
}

void TournamentController::UpdateTimers() {
    const auto set = [this](Core::TimerId id, const std::optional<Client::AspectSystemTime>& time) {
        // A missing time or a zero one removes the timer, which is how `OnRemove` stops both after
        // resetting the times. The timer gets its own copy, so a later `emplace` does not alter
        // it.
        if (time && time->TimeTo != 0) {
            timers.Set(id, Client::GameTimer(std::make_shared<Client::AspectSystemTime>(*time), timeContext));
        } else {
            timers.Unset(id);
        }
    };
    set(Core::TimerId::TournamentStart, startTime);
    set(Core::TimerId::TournamentEnd, endTime);
    Engine::Log::InfoF("[TournamentController] [UpdateTimers] TournamentStart: {0}, TournamentEnd: {1} ms left",
                       timers.GetTimeRestMs(Core::TimerId::TournamentStart), timers.GetTimeRestMs(Core::TimerId::TournamentEnd));
}

void TournamentController::TryShowNotification() {
    if (!CanShowNotification()) return;
    actionQueue.Enqueue(Core::ActionPriority::LOWEST, NOTIFICATION_CONDITIONS, [this] {
        // Tested again because the action may run much later: by then the tournament may be gone
        // or the standing already marked as shown.
        if (CanShowNotification() && popUpFactory != nullptr) popUpFactory->ShowTournamentNotification();
    });
}

void TournamentController::OnCreate(TournamentAspect* aspect) {
    Engine::Log::Info("[TournamentAspect] [OnCreate] Tournament registered");
    tournamentAspect = aspect;
    // The standing at arrival is the baseline, so the first notice needs a change after this
    // point.
    prevNotificationRank = aspect->CurrentRank();
    prevNotificationScore = aspect->CurrentScore();
}

void TournamentController::OnUpdate(TournamentAspect* aspect) {
    if (aspect != tournamentAspect) return;
    EvUpdated.Invoke();
    TryShowNotification();
}

void TournamentController::OnRemove(TournamentAspect* aspect) {
    if (aspect != tournamentAspect) return;
    Engine::Log::Info("[TournamentAspect] [OnRemove] Tournament removed!");
    tournamentAspect = nullptr;
    // Replaced by an empty list and never by null, since the getters dereference `neighbors`
    // without a test.
    neighbors = std::make_shared<const std::vector<TournamentNeighbor>>();
    startTime.reset();
    endTime.reset();
    UpdateTimers();
    maxRewards.clear();
    maxLeagueIndex = 0;
    EvUpdated.Invoke();
}

void TournamentController::OnCreateCup(TournamentCupAspect* cup) {
    cupAspect = cup;
    EvUpdated.Invoke();
}

void TournamentController::OnRemoveCup(TournamentCupAspect* cup) {
    // If a newer cup has already taken the place, the removal of the older one must not clear it.
    if (cup == cupAspect) cupAspect = nullptr;
    EvUpdated.Invoke();
}

}  // namespace Varko::Tournament
