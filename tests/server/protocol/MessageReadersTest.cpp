// Leaderboards, tournaments, mini-tournaments, competitions, the shop, social ids, cheats and
// the client session messages.

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "game/cheats.pb.h"
#include "game/competition_shared.pb.h"
#include "game/leaderboards_shared.pb.h"
#include "game/minitournament_shared.pb.h"
#include "game/shop.pb.h"
#include "game/social.pb.h"
#include "game/tournament_shared.pb.h"
#include "server/protocol/CheatCommands.h"
#include "server/protocol/ClientSessionMessages.h"
#include "server/protocol/CompetitionReaders.h"
#include "server/protocol/LeaderboardReaders.h"
#include "server/protocol/MiniTournamentReaders.h"
#include "server/protocol/ShopTags.h"
#include "server/protocol/SocialIds.h"
#include "server/protocol/TournamentCalculator.h"
#include "tests/server/protocol/ProtocolTestUtil.h"

using namespace BrisenKovald::Protocol;
using BrisenKovald::Enums::LeaderboardType;
namespace game = com::brisenkovald::game::protocol;

namespace {
// Fixture that turns the log's echo off before a test runs. It does not turn it back on, so the
// setting outlasts the test.
struct QuietLog : ::testing::Test {
    void SetUp() override { Engine::Log::SetEcho(false); }
};
using LeaderboardReadersTest = QuietLog;

// Builds an accepted reply for the Stars board with sub-index 0. Rows go in exactly in the order
// of the given ranks, so a caller can hand over an unsorted list. The row user ids are 100 plus
// the rank, which keeps them apart from the own user id 7 that the test passes to ReadTop.
game::MsgLeaderboardsShared::TopReply Reply(std::vector<int32_t> ranks, int32_t selfRank, int64_t selfScore) {
    game::MsgLeaderboardsShared::TopReply reply;
    reply.set_result(com::brisenkovald::core::protocol::MsgCommon::E_OK);
    reply.set_board(LeaderboardId{LeaderboardType::Stars, 0}.Pack());
    for (int32_t rank : ranks) {
        auto* score = reply.mutable_top()->add_score();
        score->set_rank(rank);
        score->set_user_id(100 + rank);
    }
    // Touching the submessage marks it as present even when rank and score are both 0. A test that
    // needs a reply without an own score has to clear the field afterwards.
    reply.mutable_self_score()->set_rank(selfRank);
    reply.mutable_self_score()->set_score(selfScore);
    return reply;
}
} // namespace

TEST_F(LeaderboardReadersTest, BoardIdsPackTypeAndSubIndex) {
    // The type sits in the top byte and the sub-index below it: 3 * 16777216 + 7 = 50331655. With
    // sub-index 0 only the type part is left, 2 * 16777216 = 33554432.
    EXPECT_EQ((LeaderboardId{LeaderboardType::Challenge, 7}.Pack()), 50331655);
    EXPECT_EQ((LeaderboardId{LeaderboardType::Stars, 0}.Pack()), 33554432);
    LeaderboardId id;
    ASSERT_TRUE(LeaderboardId::TryUnpack(50331655, id));
    EXPECT_EQ(id, (LeaderboardId{LeaderboardType::Challenge, 7}));
    // A top byte of 0xFF makes the packed value negative as an int32_t, and the type must still
    // come out as MaxValue rather than as a sign-extended number.
    ASSERT_TRUE(LeaderboardId::TryUnpack(static_cast<int32_t>(0xFF000001u), id));
    EXPECT_EQ(id.type, LeaderboardType::MaxValue);
    // Type 4 is refused although the larger type byte 0xFF is accepted, so an upper bound alone
    // cannot decide which types are valid.
    EXPECT_FALSE(LeaderboardId::TryUnpack(4 << 24, id));
}

TEST_F(LeaderboardReadersTest, TopOrdersRowsAndFindsOrAppendsOwnRow) {
    // Own rank 1 lies within the three rows, so no row is added. The matching row belongs to user
    // 101, not to user 7, which shows that the own row is located by rank and not by user id.
    auto top = LeaderboardReaders::ReadTop(Reply({2, 0, 1}, 1, 0), 7);
    ASSERT_TRUE(top);
    ASSERT_EQ(top->rows.size(), 3u);
    EXPECT_EQ(top->rows[0].rank, 0);
    EXPECT_EQ(top->rows[2].rank, 2);
    EXPECT_EQ(top->selfIndex, 1);

    // Rank 57 is not among the three rows, so a fourth one is appended. It is put together from
    // the user id passed by the caller, the self score's 12 and 57, and the type of the board.
    top = LeaderboardReaders::ReadTop(Reply({0, 1, 2}, 57, 12), 7);
    ASSERT_EQ(top->rows.size(), 4u);
    EXPECT_EQ(top->selfIndex, 3);
    EXPECT_EQ(top->rows[3], (LeaderboardRow{7, 12, 57, LeaderboardType::Stars}));

    top = LeaderboardReaders::ReadTop(Reply({0, 1}, -3, 4), 7); // a negative rank appends too
    EXPECT_EQ(top->selfIndex, 2);
    // A missing self score must not be mistaken for rank 0, which would point at the first row.
    // The own row goes behind the two existing ones, at index 2.
    auto noSelf = Reply({0, 1}, 0, 0);
    noSelf.clear_self_score();
    EXPECT_EQ(LeaderboardReaders::ReadTop(noSelf, 7)->selfIndex, 2);

    // No table is returned for a result other than E_OK, nor for an accepted reply whose board id
    // does not unpack. Both replies carry a valid row, so the refusal does not come from empty
    // content.
    auto failed = Reply({0}, 0, 0);
    failed.set_result(com::brisenkovald::core::protocol::MsgCommon::E_ALREADY);
    EXPECT_FALSE(LeaderboardReaders::ReadTop(failed, 7));
    auto unknown = Reply({0}, 0, 0);
    unknown.set_board(4 << 24);
    EXPECT_FALSE(LeaderboardReaders::ReadTop(unknown, 7));

    game::MsgLeaderboardsShared::UserScoresReply scores;
    scores.set_result(com::brisenkovald::core::protocol::MsgCommon::E_OK);
    scores.set_board(1 << 24);
    scores.add_scores()->set_user_id(9);
    const auto friends = LeaderboardReaders::ReadUserScores(scores);
    ASSERT_TRUE(friends);
    // No rank was set on this score, and the row shows -1, which cannot be confused with the top
    // place 0.
    EXPECT_EQ(friends->second[0].rank, -1);
    // A default reply has neither result nor board set and is refused.
    EXPECT_FALSE(LeaderboardReaders::ReadUserScores(game::MsgLeaderboardsShared::UserScoresReply()));
}

TEST(TournamentCalculator, PromotionAndDemotion) {
    game::MsgTournamentShared::TournamentCalculatorProto proto;
    // Places count from 0. With 3 to promote and 5 to stay, place 2 still goes up and place 8 = 3
    // + 5 is already in the demotion zone.
    proto.set_first_to_up(3);
    proto.set_next_to_stay(5);
    proto.set_drop_below_zero(true);
    const TournamentCalculator calc(proto);
    // Promotion is decided before the zero-score rule: place 2 goes up even with a score of 0.
    EXPECT_EQ(calc.Change(2, 0), LeagueChange::Promoted);
    EXPECT_EQ(calc.Change(3, 10), LeagueChange::Stays);
    // Same place as the line before, but with drop_below_zero set a score of 0 costs the player
    // the right to stay.
    EXPECT_EQ(calc.Change(3, 0), LeagueChange::Demoted);
    // A high score does not help below the staying places.
    EXPECT_EQ(calc.Change(8, 100), LeagueChange::Demoted);
}

TEST(TournamentCalculator, RewardsInterpolateBetweenGrades) {
    // Builds a calculator from pairs of a grade's last position and its items, each item being a
    // type id and an amount.
    auto grades = [](std::vector<std::pair<int32_t, std::vector<std::pair<int32_t, int32_t>>>> list) {
        game::MsgTournamentShared::TournamentCalculatorProto proto;
        for (const auto& [to, items] : list) {
            auto* grade = proto.add_reward();
            grade->set_to_position(to);
            for (auto [type, num] : items) {
                auto* item = grade->add_item();
                item->set_type_id(type);
                item->set_num(num);
            }
        }
        return TournamentCalculator(proto);
    };
    // Place 5 is halfway between the grades at 0 and 10: 1000 + (100 - 1000) * 0.5 = 550. Place 9
    // gives 1000 - 810 = 190. Past the last grade nothing is extrapolated, so place 50 still gets
    // 100.
    const auto coins = grades({{0, {{2, 1000}}}, {10, {{2, 100}}}});
    const std::vector<std::pair<int32_t, int64_t>> expected = {{0, 1000}, {5, 550}, {9, 190}, {10, 100}, {50, 100}};
    for (auto [place, amount] : expected) {
        EXPECT_EQ(coins.Rewards(place), (std::vector<RawAmount>{{2, amount}})) << place;
    }
    // Type 2 is absent from the second grade and counts as 0 there, so place 9 computes 3 * 0.1 =
    // 0.3. Type 3 exists only in the second grade and does not appear yet.
    const auto missing = grades({{0, {{2, 3}}}, {10, {{3, 5}}}});
    EXPECT_EQ(missing.Rewards(9), (std::vector<RawAmount>{{2, 1}})); // floor(0.3) raised to 1
    // Mixed grades: a place's units come from its own grade, shown in the first grade's order;
    // a type only the next grade has is not given in between, a type the first grade lacks never.
    const auto mixed = grades({{0, {{2, 100}, {5, 5}}}, {10, {{2, 50}}}, {20, {{5, 2}, {2, 20}, {7, 9}}}});
    // Place 12 is two tenths of the way from the grade at 10 to the one at 20: 50 + (20 - 50) *
    // 0.2 = 44. Place 19 gives 50 - 27 = 23. Type 5 shows up again only at place 20, after type 2
    // although its grade lists it first, and type 7 is left out.
    const std::vector<std::pair<int32_t, std::vector<RawAmount>>> mixedExpected = {
        {0, {{2, 100}, {5, 5}}},
        {5, {{2, 75}, {5, 2}}}, // diamonds floor(0 + 5 * 0.5) = 2
        {9, {{2, 55}, {5, 1}}}, // diamonds floor(0.5) raised to 1
        {10, {{2, 50}}},
        {12, {{2, 44}}},
        {19, {{2, 23}}},
        {20, {{2, 20}, {5, 2}}},
        {35, {{2, 20}, {5, 2}}},
    };
    for (const auto& [place, expectedUnits] : mixedExpected) {
        EXPECT_EQ(mixed.Rewards(place), expectedUnits) << place;
    }
    // The only grade sits at position 1, so place 0 comes before it and gets nothing. A calculator
    // without grades also answers with an empty list instead of failing.
    EXPECT_TRUE(grades({{1, {{2, 3}}}}).Rewards(0).empty());
    EXPECT_TRUE(TournamentCalculator().Rewards(0).empty());
}

TEST(MiniTournamentReaders, ContestantsPairAndOrder) {
    game::MsgMiniTournamentShared::Contestants message;
    for (int64_t id : {5, 9, 7}) {
        message.add_user_id(id);
    }
    // Three ids but only two scores: user 7 has no score and is kept with 0, which puts it last in
    // the descending order.
    message.add_score(10);
    message.add_score(30);
    auto standings = MiniTournamentReaders::ReadContestants(message, 5);
    EXPECT_EQ(standings.contestants,
              (std::vector<MiniTournamentContestant>{{9, 30, false}, {5, 10, true}, {7, 0, false}}));
    // The own place is the zero-based index after sorting, not the position in the message, where
    // user 5 came first.
    EXPECT_EQ(standings.ownPlace, 1);
    EXPECT_EQ(standings.ownScore, 10);

    // Equal scores keep the order of the message. User 3 stays ahead of user 2, so neither an id
    // tie-break nor an unstable sort would do.
    game::MsgMiniTournamentShared::Contestants ties;
    for (int64_t id : {1, 3, 2}) {
        ties.add_user_id(id);
        ties.add_score(4);
    }
    standings = MiniTournamentReaders::ReadContestants(ties, 1);
    EXPECT_EQ(standings.contestants[0].userId, 1);
    EXPECT_EQ(standings.contestants[1].userId, 3);
    // A user who is not among the contestants gets place -1.
    EXPECT_EQ(MiniTournamentReaders::ReadContestants(ties, 42).ownPlace, -1);
}

TEST(MiniTournamentRewardTable, KeepsPlacesAndChecksProgressLengths) {
    MiniTournamentRewardTable table;
    game::MsgMiniTournamentShared::Rewards first;
    first.add_place()->add_packed_list(11);
    first.add_place()->add_packed_list(22);
    first.add_progress_score(100);
    first.add_progress_reward()->add_packed_list(5);
    table.Apply(first);
    game::MsgMiniTournamentShared::Rewards second;
    // The second message carries one place only. It replaces place 0, while place 1 keeps the 22
    // from the first message.
    second.add_place()->add_packed_list(33);
    // Two progress scores stand against one reward here, and the table must not end up with a
    // second entry that lacks a reward.
    second.add_progress_score(100);
    second.add_progress_score(300);
    second.add_progress_reward();
    table.Apply(second);
    EXPECT_EQ(table.PlaceReward(0), (std::vector<int32_t>{33}));
    EXPECT_EQ(table.PlaceReward(1), (std::vector<int32_t>{22}));
    // Asking for a place beyond the stored ones gives an empty list, not an out-of-range access.
    EXPECT_TRUE(table.PlaceReward(5).empty());
    ASSERT_EQ(table.Progress().size(), 1u);
    EXPECT_EQ(table.Progress()[0].score, 100);
}

TEST(CompetitionReaders, TopAndHistory) {
    game::MsgCompetitionShared::TopReply reply;
    for (int64_t id : {1, 2, 3}) {
        reply.add_user_id(id);
    }
    reply.add_score(5);
    reply.add_score(6);
    // Three ids and two scores give two rows. Unlike the mini-tournament contestants, an id
    // without a score is dropped here instead of being kept with 0.
    EXPECT_EQ(CompetitionReaders::ReadTop(reply).size(), 2u);

    using H = std::vector<std::vector<int64_t>>;
    // The flat list is cut into rows of the given length, here six numbers into two rows of three.
    EXPECT_EQ(CompetitionReaders::CutHistory({1, 2, 3, 4, 5, 6}, 3), (H{{1, 2, 3}, {4, 5, 6}}));
    // Seven numbers do not divide by three, so none of them are used and a single row of zeros
    // comes back. An empty list ends the same way, which leaves callers with one row to read.
    EXPECT_EQ(CompetitionReaders::CutHistory({1, 2, 3, 4, 5, 6, 7}, 3), (H{{0, 0, 0}}));
    EXPECT_EQ(CompetitionReaders::CutHistory({}, 3), (H{{0, 0, 0}}));
    // A row length of 0 gives no rows at all; it must be caught before it is used to divide.
    EXPECT_TRUE(CompetitionReaders::CutHistory({1, 2}, 0).empty());
    EXPECT_DOUBLE_EQ(CompetitionReaders::Progress(2000, 1000, 500), 0.0);
    EXPECT_DOUBLE_EQ(CompetitionReaders::Progress(1000, 2000, 3000), 0.25);
    EXPECT_DOUBLE_EQ(CompetitionReaders::Progress(1000, 1000, 0), 0.0);
}

TEST(ShopTags, SplitsAndReadsNumbers) {
    using P = std::pair<std::string, std::string>;
    EXPECT_EQ(ShopTags::Split("More:25"), (P{"More", "25"}));
    EXPECT_EQ(ShopTags::Split("Popular"), (P{"Popular", ""}));
    // Only the first colon separates, so the value may contain colons itself.
    EXPECT_EQ(ShopTags::Split("a:b:c"), (P{"a", "b:c"}));
    // A colon at the very start does not separate, since the name would be empty; the whole text
    // becomes the name.
    EXPECT_EQ(ShopTags::Split(":x"), (P{":x", ""}));
    // Empty entries are kept, so that an entry's position in the list is not shifted by a gap
    // before it.
    EXPECT_EQ(ShopTags::SplitList("a|b||c"), (std::vector<std::string>{"a", "b", "", "c"}));

    // The whole text has to be an unsigned decimal number: a sign, a leading space or a second
    // point gives 0 rather than the part that could be read. A fraction is cut off, so 12.5
    // becomes 12.
    const std::vector<std::pair<std::string, int>> more = {{"-5", 0}, {" 5", 0}, {"abc", 0}, {"12.5", 12}, {"0.5", 0}, {"1.2.3", 0}};
    for (const auto& [value, badge] : more) {
        game::MsgShop::ShopLot lot;
        lot.add_tag("More:" + value);
        EXPECT_EQ(ShopTags(lot).MorePercent(), badge) << value;
    }
    game::MsgShop::ShopLot lot;
    lot.add_tag("MainPartLength:2");
    lot.add_tag("UseShopFactor:1.9");
    EXPECT_EQ(ShopTags(lot).MainPartLength(5), 2);
    // The factor count is cut toward zero, 1.9 to 1, and the absent PrizePercent tag reads as 100.
    EXPECT_EQ(ShopTags(lot).UseShopFactorCount(), 1);
    EXPECT_EQ(ShopTags(lot).PrizePercent(), 100);
    // Values that are present but unusable act like missing ones: a length of 0 falls back to the
    // caller's 5, and an unreadable percentage to 100.
    game::MsgShop::ShopLot zero;
    zero.add_tag("MainPartLength:0");
    zero.add_tag("PrizePercent:x");
    EXPECT_EQ(ShopTags(zero).MainPartLength(5), 5);
    EXPECT_EQ(ShopTags(zero).PrizePercent(), 100);
    // The length rounds up, 1.2 to 2, while the shop factor count above rounds down. The two must
    // not share one conversion.
    game::MsgShop::ShopLot frac;
    frac.add_tag("MainPartLength:1.2");
    EXPECT_EQ(ShopTags(frac).MainPartLength(5), 2);
}

TEST(ShopTags, ReadsContractLotsOrRefusesThem) {
    Engine::Log::SetEcho(false);
    game::MsgShop::ShopLot lot;
    // The order matters to the cases below, which edit the tags by index: 2 is Factor and 3 is
    // ContractDays.
    for (const char* tag : {"ContractType:week|month", "IconId:i1|i2", "Factor:2|3", "ContractDays:7", "SpecialContentLast:1"}) {
        lot.add_tag(tag);
    }
    ContractLotInfo info;
    ASSERT_TRUE(ShopTags(lot).TryReadContract(info));
    EXPECT_EQ(info.contractTypes, (std::vector<std::string>{"week", "month"}));
    EXPECT_EQ(info.factors, (std::vector<int>{2, 3}));
    EXPECT_EQ(info.contractDays, 7);
    EXPECT_EQ(info.specialContentLast, 1);

    // One unreadable entry refuses the whole lot; the readable factor 2 is not kept on its own.
    game::MsgShop::ShopLot badFactor(lot);
    badFactor.set_tag(2, "Factor:2|x");
    EXPECT_FALSE(ShopTags(badFactor).TryReadContract(info));
    game::MsgShop::ShopLot noDays(lot);
    noDays.mutable_tag()->DeleteSubrange(3, 1);
    EXPECT_FALSE(ShopTags(noDays).TryReadContract(info));
    EXPECT_EQ(info.contractDays, 7); // unchanged on failure
}

TEST(ShopCatalogIndex, FilesLotsAndDropsDuplicateIds) {
    Engine::Log::SetEcho(false);
    game::MsgShop::Shop shop;
    auto add = [&](const char* id, const char* group, const char* store) {
        auto* lot = shop.add_lot();
        lot->set_id(id);
        lot->set_group(group);
        lot->set_store_lot_id(store);
        return lot;
    };
    // Only this lot gets an in-game price, which is what sets it apart from c2 in the IsSoldInGame
    // checks.
    auto* coins = add("c1", "coins", "");
    coins->mutable_in_game_price()->set_packed_type(2);
    coins->mutable_in_game_price()->set_num(500);
    // Repeats the id c1 with another group and store id. The first lot wins, and the dropped one
    // must leave no trace in the group or store maps either.
    add("c1", "other", "p");
    add("c2", "coins", "p");
    const auto index = ShopCatalogIndex::File(shop);
    ASSERT_EQ(index.lots.size(), 2u);
    EXPECT_EQ(index.FindOrNull("c1")->group(), "coins");
    EXPECT_EQ(index.byGroup.at("coins").size(), 2u);
    EXPECT_EQ(index.byGroup.count("other"), 0u);
    // The maps hold positions in the filed lots, not in the message: c2 was third in the shop but
    // is at index 1 once the duplicate is gone.
    EXPECT_EQ(index.byStoreLotId.at("p"), (std::vector<std::size_t>{1}));
    EXPECT_TRUE(ShopCatalogIndex::IsSoldInGame(*index.FindOrNull("c1")));
    EXPECT_FALSE(ShopCatalogIndex::IsSoldInGame(*index.FindOrNull("c2")));
    EXPECT_TRUE(ShopCatalogIndex::File(game::MsgShop::Shop()).lots.empty());
}

TEST(SocialIds, PairsUpToTheShorterListInRequestOrder) {
    Engine::Log::SetEcho(false);
    game::MsgSocial::ResolveSocialIdReply reply;
    // Paired by position this gives b to 2, x to 99 and a to 1. The unrequested x is left out, "d"
    // is not in the reply, and the result follows the request's order, so a comes before b.
    for (const char* id : {"b", "x", "a", "c"}) {
        reply.add_social_id(id);
    }
    reply.add_user_id(2);
    reply.add_user_id(99);
    reply.add_user_id(1);
    using R = std::vector<std::pair<std::string, int64_t>>;
    EXPECT_EQ(SocialIds::Resolve({"a", "b", "c", "d"}, reply), (R{{"a", 1}, {"b", 2}})); // "c" has no user id
    EXPECT_TRUE(SocialIds::Resolve({"a"}, game::MsgSocial::ResolveSocialIdReply()).empty());
}

TEST(CheatCommands, TypedSpawnClampsAndDividesCoins) {
    auto spawn = [](std::vector<std::string> args) { return CheatCommands::ParseSpawn(args); };
    // Typed coins are divided by 1000 with the remainder dropped, so 5000 becomes 5 and 999
    // becomes 0. Names match whatever their case.
    EXPECT_EQ(spawn({"coins", "5000"})->num, 5);
    EXPECT_EQ(spawn({"Coins", "999"})->num, 0);
    // Field 1 holds type 2, and the amount of 0 is not written at all.
    EXPECT_EQ(ProtocolTest::HexOf(*spawn({"coins", "999"})->ToMessage()), "08 02");
    EXPECT_EQ(spawn({"energy", "99999999999"})->num, 2147483647);
    EXPECT_EQ(spawn({"energy", "-99999999999"})->num, -2147483647 - 1);
    // The clamp comes before the division: 2147483647 / 1000 = 2147483. Dividing first would give
    // 99999999, which fits and would pass unclamped.
    EXPECT_EQ(spawn({"coins", "99999999999"})->num, 2147483);
    EXPECT_EQ(spawn({"ENERGY", "7"}), (CheatCommand{CheatCommand::Kind::Spawn, 3, 7}));
    EXPECT_FALSE(spawn({"coins"}));
    EXPECT_FALSE(spawn({"nope", "5"}));
    EXPECT_FALSE(spawn({"coins", "5x"}));
    // This number does not fit 64 bits and is refused, while the smaller oversized amounts above
    // are clamped.
    EXPECT_FALSE(spawn({"coins", "99999999999999999999"}));

    auto cheat = [](std::vector<std::string> args) { return CheatCommands::ParseCheat(args); };
    // A missing number stays distinct from 0 inside the command, so the log line can leave it out.
    EXPECT_EQ(cheat({"varkoWheel"})->num, std::nullopt);
    EXPECT_EQ(cheat({"fieldController", "-3"})->num, -3);
    // Beyond the int32_t range a cheat's number is refused, where a spawn amount would be clamped.
    EXPECT_FALSE(cheat({"fieldController", "3000000000"}));
    EXPECT_FALSE(cheat({"fieldController", "x"}));
    EXPECT_EQ(cheat({"varkoWheel"})->LogLine(), "[Cheats] cheat varkoWheel");
    // On the wire the distinction is lost: no number and 0 serialize to the same bytes.
    EXPECT_EQ(ProtocolTest::HexOf(*cheat({"varkoWheel"})->ToMessage()),
              ProtocolTest::HexOf(*cheat({"varkoWheel", "0"})->ToMessage()));
}

TEST(CheatCommands, ConsoleOperationsMapToTypesAndArguments) {
    EXPECT_EQ(CheatCommands::ForOperation(CheatOperation::SpawnJackpot, 5, 0), (CheatCommand{CheatCommand::Kind::Spawn, 70, 5}));
    EXPECT_EQ(CheatCommands::ForOperation(CheatOperation::GradeFlushitionLocationCheat, 5, 3),
              (CheatCommand{CheatCommand::Kind::Cheat, 7, 2103}));
    // This operation sends -1 and ignores both values handed in.
    EXPECT_EQ(CheatCommands::ForOperation(CheatOperation::ResetPersonalEvent, 5, 3),
              (CheatCommand{CheatCommand::Kind::Cheat, 107, -1}));
    // A count of 5 coins is kept as 5 here, whereas the typed command would have divided it down
    // to 0.
    EXPECT_EQ(CheatCommands::ForOperation(CheatOperation::SpawnCoins, 5, 0).LogLine(), "[Cheats] spawn coins 5");
}

TEST(ClientSessionMessages, BuildsLogInMessages) {
    // Names map to platform families, not one to one: huawei counts as Android and windows as
    // Linux.
    EXPECT_EQ(ClientSessionMessages::PlatformFromName("huawei"), MsgPlatforms::Android);
    EXPECT_EQ(ClientSessionMessages::PlatformFromName("ios"), MsgPlatforms::IOS);
    EXPECT_EQ(ClientSessionMessages::PlatformFromName("windows"), MsgPlatforms::Linux);
    const auto login = ClientSessionMessages::MakeLoginByToken("t", {"android", "14", "maker", "model"}, 10800000, "1.0", "tier");
    EXPECT_EQ(login.timezone_offset(), 10800000);
    EXPECT_FALSE(login.skip_context());
    EXPECT_EQ(login.device_info().platform(), MsgPlatforms::Android);
    // Tag byte 08 is field 1 as a varint, and 2A is 42.
    EXPECT_EQ(ProtocolTest::HexOf(ClientSessionMessages::MakeRequestUserInfo(42)), "08 2A");
    EXPECT_FALSE(ClientSessionMessages::IsLoginAccepted(MsgClient::LoginReply()));
    // Success is 128 and not 0, so a result that was never set cannot pass for a success.
    EXPECT_TRUE(ClientSessionMessages::IsOk(128));
    EXPECT_FALSE(ClientSessionMessages::IsOk(0));
}
