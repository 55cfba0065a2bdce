/*
 * Keeps a two-team race that moves with the challenge's spins and turns it into a collectable
 * result. AddInitialState starts it and sets its end; until then Follow and Tick do nothing.
 * Follow scores a played spin and Tick watches the clock, and both lead to Finish, which swaps the
 * race item for the cup item. Answer then pays the held result and deletes the cup. The flags
 * `running` and `resultHeld` keep the race from ending twice and the prize from being paid twice.
 */
#include "tools/devserver/DevCompetition.h"

#include <algorithm>
#include <string>

#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "engine/Log.h"
#include "game/competition_shared.pb.h"
#include "server/protocol/Enums.h"
#include "tools/devserver/DevBandit.h"
#include "tools/devserver/DevRecords.h"
#include "tools/devserver/DevWallet.h"

namespace Varko::DevServer {
namespace {

namespace MsgCompetition = ::com::brisenkovald::game::protocol::MsgCompetitionShared;
using BrisenKovald::Enums::ActionChoice;
using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Enums::NotificationType;
using Records::AddItem;
using Records::NamedInt;
using Records::NamedLong;
using Records::Packed;

constexpr std::int64_t kHourMs = 3'600'000;

void AddTeamScores(DevCompetition::Item& item, const std::array<std::int64_t, 2>& teams) {
    // The fields are named by team index, "t0" and "t1", and both the race and the cup item carry
    // them.
    for (std::size_t team = 0; team < teams.size(); ++team) NamedLong(item, "t" + std::to_string(team), teams[team]);
}

/// The bet of a challenge spin the answer played (its result notification); 0 when it holds none,
/// as for a refused spin.
std::int32_t PlayedChallengeBet(const DevCompetition::ItemList& answer) {
    // Searches what the slot machine has already put into the answer, so it works only after the
    // spin was handled. The first matching notification decides.
    for (const auto& notify : answer.notifies()) {
        if (notify.notification_type() == static_cast<std::int32_t>(NotificationType::ChallengeBanditResult)) return notify.arg2();
    }
    return 0;
}

}  // namespace

void DevCompetition::Describe(Records::DescriptorList& descriptors) {
    Records::Describe(descriptors, ItemType::competition, ItemClass::competition);
    Records::Describe(descriptors, ItemType::competitionCup, ItemClass::competitionCup);
}

// Builds a standalone item, which callers copy into their list; hence id and type are set by hand
// here.
DevCompetition::Item DevCompetition::RaceItem() const {
    Item race;
    race.set_id(ItemId);
    race.set_type(static_cast<std::int32_t>(ItemType::competition));
    race.set_num1(score);
    // Ranks count from zero: 40 stands for 41st place, and the log adds one.
    race.set_num2(rank);
    race.add_nums(Packed(ItemType::coins, RewardCoins));
    NamedInt(race, "team", MyTeam);
    NamedLong(race, "nextTime", endMs);
    AddTeamScores(race, teams);
    return race;
}

void DevCompetition::AddInitialState(ItemList& list) {
    // Taken from the list's system time because Tick compares against the same field of later
    // replies.
    endMs = list.system_time() + 48 * kHourMs;
    running = true;
    *list.add_changed() = RaceItem();
}

void DevCompetition::SendMessages(std::int64_t nowMs, const std::function<void(const google::protobuf::Message&)>& send) {
    // The race began a day ago; four six-hour periods so far, the teams' scores after each.
    MsgCompetition::ScoresHistoryReply history;
    history.set_time_begin(nowMs - 24 * kHourMs);
    history.set_period_delta(6 * kHourMs);
    // Two numbers per period, team 0 before team 1: 0:0, 30:40, 70:60 and 100:95.
    for (const std::int64_t teamScore : {0, 0, 30, 40, 70, 60, 100, 95}) history.add_history_scores(teamScore);
    send(history);

    MsgCompetition::TopReply top;
    // Ids and scores travel in two parallel lists, so each row must add to both.
    for (const auto& [id, rowScore] : TopRows) {
        top.add_user_id(id);
        top.add_score(rowScore);
    }
    send(top);
}

bool DevCompetition::Answer(const ApplyAction& action, ItemList& answer) {
    if (action.item() != CupItemId || action.choice() != static_cast<std::int32_t>(ActionChoice::Collect)) return false;
    // A repeated Collect is consumed without paying or deleting anything.
    if (!resultHeld) {
        Engine::Log::Warning("[DevServer] [Competition] no result to collect");
        return true;
    }
    resultHeld = false;
    // A lost race holds 0 coins: nothing is granted, but the cup item is still removed below.
    if (resultCoins > 0) wallet.Grant(ItemType::coins, resultCoins, answer);
    answer.add_deleted(CupItemId);
    Engine::Log::InfoF("[DevServer] [Competition] result collected: coins +{0}k; the result is removed", resultCoins);
    return true;
}

void DevCompetition::Follow(const ApplyAction& action, ItemList& answer) {
    // Spins after the end score nothing, since Finish has cleared `running`.
    if (!running || action.item() != DevBandit::ChallengeSlotItemId) return;
    const std::int32_t bet = PlayedChallengeBet(answer);
    if (bet <= 0) return;
    // From the start values a bet of 1 gives the player 35 points and moves the teams from 120:95
    // to 130:100.
    score += PointsPerBet * bet;
    teams[MyTeam] += PointsPerBet * bet;
    // `1 - MyTeam` names the rival only as long as there are exactly two teams, numbered 0 and 1.
    teams[1 - MyTeam] += RivalPointsPerBet * bet;
    // Past a row of the server's top the player stands among them; below it, his place stays.
    const auto above = std::count_if(TopRows.begin(), TopRows.end(), [this](const auto& row) { return row.second >= score; });
    // Rows with an equal score count as above him. At 35 points two rows (60 and 41) are ahead, so
    // the rank becomes 2, third place; with all three ahead the old rank is kept.
    if (above < static_cast<std::ptrdiff_t>(TopRows.size())) rank = static_cast<std::int32_t>(above);
    Engine::Log::InfoF("[DevServer] [Competition] challenge spin x{0}: score {1} (rank {2}), teams {3}:{4}", bet, score, rank + 1,
                       teams[0], teams[1]);
    // Checked after both teams have scored. At bet 1 the third spin brings team 0 to 150 and ends
    // the race at 150:110.
    if (*std::max_element(teams.begin(), teams.end()) >= FinishScore) {
        Finish(answer);
    } else {
        *answer.add_changed() = RaceItem();
    }
}

void DevCompetition::Tick(ItemList& reply) {
    // Testing `running` first keeps later ticks past the end time from finishing the race again.
    if (running && reply.system_time() >= endMs) Finish(reply);
}

// Expects a running race. Both callers check that, and clearing the flag first closes scoring and
// the timer.
void DevCompetition::Finish(ItemList& answer) {
    running = false;
    resultHeld = true;
    answer.add_deleted(ItemId);
    // A tie goes to team 0.
    const std::int32_t winner = teams[0] >= teams[1] ? 0 : 1;
    Item& result = AddItem(answer, CupItemId, ItemType::competitionCup);
    result.set_num1(MyTeam);
    result.set_num2(rank);
    // Only the winners are paid.
    resultCoins = winner == MyTeam ? RewardCoins : 0;
    if (resultCoins > 0) result.add_nums(Packed(ItemType::coins, resultCoins));
    AddTeamScores(result, teams);
    Engine::Log::InfoF("[DevServer] [Competition] the race is over: team {0} won {1}:{2}; the result waits to be collected", winner,
                       teams[0], teams[1]);
}

}  // namespace Varko::DevServer
