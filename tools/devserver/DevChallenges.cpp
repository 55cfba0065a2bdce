/*
 * Fills in a fixed picture of several competitions: item descriptors, three items for the initial
 * list, and two tournament messages handed to a callback. Nothing is stored between calls, and
 * times are set relative to the `nowMs` passed in, so the events are running whenever the server
 * starts. The player's tournament score and place appear both in the item and in the neighbours
 * message, so the two have to be changed together.
 */
#include "tools/devserver/DevChallenges.h"

#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "game/tournament_shared.pb.h"
#include "server/protocol/Enums.h"
#include "tools/devserver/DevRecords.h"

namespace Varko::DevServer {
namespace {

namespace MsgItems = ::com::brisenkovald::core::protocol::MsgItems;
namespace MsgItemsDesc = ::com::brisenkovald::core::protocol::MsgItemsDesc;
namespace MsgTournament = ::com::brisenkovald::game::protocol::MsgTournamentShared;
using BrisenKovald::Enums::BanditSlot;
using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;
using Records::AddItem;
using Records::DescFlag;
using Records::Packed;

constexpr std::int32_t kCoins = static_cast<std::int32_t>(ItemType::coins);
constexpr std::int64_t kHourMs = 3'600'000;

}  // namespace

void DevChallenges::Describe(MsgItemsDesc::ClientItemDescriptorList& descriptors) {
    Records::Describe(descriptors, ItemType::personalEventChain, ItemClass::personalEvent);
    Records::Describe(descriptors, ItemType::personalEventChainTimeBonus, ItemClass::personalEventTimeBonus);
    // The flag is set outright, without regard to state, unlike the duel's flags below.
    DescFlag(Records::Describe(descriptors, ItemType::tournamentController, ItemClass::tournamentController), "active", true);
    Records::Describe(descriptors, ItemType::tournamentCup, ItemClass::tournamentCup);
    Records::Describe(descriptors, ItemType::tournamentTop, ItemClass::tournamentTop);
    // The duel's phase flags by state, and its nominals 1, 5 and 25 credits.
    auto& duel = Records::Describe(descriptors, ItemType::shuffle, ItemClass::shuffle);
    using States = BrisenKovald::Enums::ItemStates;
    // `ShuffleFSM_waitRoundStart` is listed under "mark" as well, so in that state the duel
    // carries both flags.
    Records::DescStateFlags(duel, "disabled", {States::ShuffleFSM_disabled, States::ShuffleFSM_waitRoundStart});
    Records::DescStateFlags(duel, "mark", {States::ShuffleFSM_waitGameStart, States::ShuffleFSM_waitRoundStart});
    Records::DescStateFlags(duel, "claim", {States::ShuffleFSM_matching, States::ShuffleFSM_gameFinished});
    Records::DescStateFlags(duel, "active", {States::ShuffleFSM_gameRound});
    for (const auto& [id, credits] : {std::pair{"chip1", 1}, std::pair{"chip2", 5}, std::pair{"chip3", 25}}) {
        auto* custom = duel.add_customs();
        custom->set_id(id);
        custom->set_num(credits);
    }
}

void DevChallenges::AddItems(MsgItems::ItemList& list, std::int64_t nowMs) {
    // Collect 12 coin symbols for 20,000 coins (4 so far), 40,000 at the end; two days left.
    MsgItems::Item& event = AddItem(list, PersonalEventItemId, ItemType::personalEventChain);
    event.set_name("spring");
    event.set_num1(static_cast<std::int32_t>(BanditSlot::Coin));
    // `num3` is the progress so far and `num4` the target.
    event.set_num3(4);
    event.set_num4(12);
    Records::NamedInt(event, "type", kCoins);
    // Coins are counted in thousands, so 20 here is the 20,000 and 40 below the 40,000.
    Records::NamedInt(event, "num", 20);
    Records::NamedInt(event, "typeMax", kCoins);
    Records::NamedInt(event, "numMax", 40);
    // 48 hours left of a 72-hour duration puts the start 24 hours before `nowMs`.
    Records::NamedLong(event, "timeTo", nowMs + 48 * kHourMs);
    Records::NamedLong(event, "duration", 72 * kHourMs);
    // An extra 5 diamonds for the next hour.
    MsgItems::Item& timeBonus = AddItem(list, TimeBonusItemId, ItemType::personalEventChainTimeBonus);
    timeBonus.set_num1(Packed(ItemType::diamonds, 5));
    Records::NamedLong(timeBonus, "timeTo", nowMs + kHourMs);
    Records::NamedLong(timeBonus, "duration", kHourMs);
    // League 2, 450 points at place 3 (was 380 at place 6).
    MsgItems::Item& tournament = AddItem(list, TournamentItemId, ItemType::tournamentController);
    // Equal to the player's score in the neighbour rows of `SendMessages`.
    tournament.set_num1(450);
    tournament.set_num2(2);
    Records::NamedInt(tournament, "league", 2);
    Records::NamedInt(tournament, "prevScore", 380);
    // Ranks count from zero, so 5 is place 6.
    Records::NamedInt(tournament, "prevRank", 5);
}

// Sends the status first, then the neighbours. Both messages are locals passed by reference, so
// `send` has to serialize or copy them before it returns.
void DevChallenges::SendMessages(std::int64_t playerId, std::int64_t nowMs,
                                 const std::function<void(const google::protobuf::Message&)>& send) {
    MsgTournament::TournamentClientStatus status;
    // The window opened a day ago and closes in three, which keeps the tournament in progress at
    // `nowMs`.
    status.set_start_time(nowMs - 24 * kHourMs);
    status.set_end_time(nowMs + 72 * kHourMs);
    auto* rules = status.mutable_calculator();
    rules->set_first_to_up(3);
    rules->set_next_to_stay(10);
    rules->set_drop_below_zero(true);
    for (const auto& [position, coins] : {std::pair{0, 500}, std::pair{3, 200}, std::pair{20, 20}}) {
        auto* grade = rules->add_reward();
        grade->set_to_position(position);
        auto* item = grade->add_item();
        item->set_type_id(kCoins);
        item->set_num(coins);
    }
    // The best reward grows with the league, from 500 in league 1 to 2500 in league 5.
    for (int league = 1; league <= 5; ++league) {
        auto* best = status.add_max_rewards();
        best->set_league(league);
        auto* reward = best->add_rewards();
        reward->set_type_id(kCoins);
        reward->set_num(500 * league);
    }
    send(status);

    MsgTournament::TournamentNeighbors neighbors;
    // The rows must stay sorted by falling score, because the loop takes each place from the row's
    // position and does not compare scores. The player's row is third, so it gets zero-based
    // position 2, the place 3 of the tournament item.
    const std::pair<std::int64_t, std::int32_t> rows[] = {{2001, 900}, {2002, 620}, {playerId, 450}, {2003, 300}, {2004, 120}};
    std::int32_t place = 0;
    for (const auto& [id, score] : rows) {
        auto* entry = neighbors.add_neighbor();
        entry->set_user_id(id);
        entry->set_score(score);
        entry->set_zero_based_position(place++);
    }
    send(neighbors);
}

}  // namespace Varko::DevServer
