/*
 * Checks the counter table, the queries asked against it, and the log lines, report headers and
 * JSON that come out of them. A test puts values into a Counters object and asks a CounterQuery, a
 * list of items that each compare one counter with a reference value. The query holds only if all
 * its items hold. Changes to a counter are logged at once, whereas report headers read the table
 * only when the sequence is read.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/counters/Counters.h"
#include "engine/json/Json.h"
#include "tests/core/diagnostics/LogCapture.h"

namespace Varko::Core {
namespace {

using Op = CounterCompareOp;

TEST(Counters, QueryAppliesEveryComparison) {
    Counters counters;
    counters.SetValue(CounterID::PlayerLevel, 5);
    struct Case {
        Op op;
        std::int64_t reference;
        bool holds;
    };
    // The counter is 5 in every row and stands on the left: Less with reference 6 asks 5 < 6 and
    // holds. Reference 5 separates Less from LessOrEqual and Greater from GreaterOrEqual. None and
    // the cast value 7 make an item fail rather than pass or throw.
    const Case cases[] = {
        {Op::Equal, 5, true},         {Op::Equal, 4, false},        {Op::NotEqual, 4, true},
        {Op::NotEqual, 5, false},     {Op::Less, 6, true},          {Op::Less, 5, false},
        {Op::LessOrEqual, 5, true},   {Op::LessOrEqual, 4, false},  {Op::Greater, 4, true},
        {Op::Greater, 5, false},      {Op::GreaterOrEqual, 5, true}, {Op::GreaterOrEqual, 6, false},
        {Op::None, 5, false},         {static_cast<Op>(7), 5, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(counters.Query(CounterQuery{{CounterID::PlayerLevel, c.op, c.reference}}), c.holds)
            << "op " << static_cast<int>(c.op) << " reference " << c.reference;
    }
}

TEST(Counters, QueryWithoutItemsAlwaysHolds) {
    Counters counters;
    counters.SetValue(CounterID::NumActivePopUps, 3);
    EXPECT_TRUE(counters.Query(CounterQuery::EMPTY));
    // A query with no list and one with an empty list are different states, but both hold, since
    // there is no item that could fail.
    EXPECT_TRUE(counters.Query(CounterQuery(std::vector<CounterQueryItem>{})));
}

TEST(Counters, QueryNeedsEveryItemAndStopsAtFirstFailure) {
    Counters counters;
    counters.SetValue(CounterID::NumActivePopUps, 0);
    counters.SetValue(CounterID::NumImportantAnimations, 1);
    const CounterQueryItem noPopups{CounterID::NumActivePopUps, Op::Less, 1};
    const CounterQueryItem noAnimations{CounterID::NumImportantAnimations, Op::Less, 1};
    // A failing item first: the later item with an out-of-table counter is never read.
    const CounterQueryItem outside{static_cast<CounterID>(99), Op::Equal, 0};
    EXPECT_FALSE(counters.Query(CounterQuery{noPopups, noAnimations}));
    EXPECT_FALSE(counters.Query(CounterQuery{noAnimations, outside}));
    // noPopups holds because 0 < 1, so evaluation goes on to the second item, and its counter
    // outside the table throws instead of counting as a failed comparison.
    EXPECT_THROW((void)counters.Query(CounterQuery{noPopups, outside}), std::out_of_range);
    // Takes the animation counter from 1 to 0. The query that failed above on 1 < 1 now passes on
    // 0 < 1.
    counters.Decrement(CounterID::NumImportantAnimations);
    EXPECT_TRUE(counters.Query(CounterQuery{noPopups, noAnimations}));
}

TEST(Counters, DecrementBelowZeroStaysNegative) {
    Counters counters;
    counters.Decrement(CounterID::NumActivePopUps);
    EXPECT_EQ(counters.GetValue(CounterID::NumActivePopUps), -1);
    // The value is not clamped at zero, and -1 is below 1, so a "none active" query still holds
    // after a Decrement without a matching Increment.
    EXPECT_TRUE(counters.Query(CounterQuery{{CounterID::NumActivePopUps, Op::Less, 1}}));
}

TEST(Counters, EveryValueUpToTheLargestHasASlot) {
    Counters counters;
    counters.SetValue(static_cast<CounterID>(22), 7);  // unnamed, still in the table
    EXPECT_EQ(counters.GetValue(static_cast<CounterID>(22)), 7);
    EXPECT_EQ(counters.GetValue(CounterID::NumActiveAutoOffers), 0);
    EXPECT_THROW((void)counters.GetValue(static_cast<CounterID>(26)), std::out_of_range);
    // A negative id must be rejected as well, not only one beyond the end of the table.
    EXPECT_THROW((void)counters.GetValue(static_cast<CounterID>(-1)), std::out_of_range);
}

TEST(Counters, ChangesAreLoggedWithOldAndNewValue) {
    Testing::LogCapture log;
    Counters counters;
    counters.SetValue(CounterID::PlayerCoins, 1500);
    counters.Increment(CounterID::NumActivePopUps, 1);
    counters.Decrement(CounterID::NumActivePopUps, 1);
    // Without an amount the step is 1, and the log line shows the step from 0 to -1.
    counters.Decrement(CounterID::NumActivePopUps);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{
                                  "[Counters] Set PlayerCoins: 0 \u2192 1500",
                                  "[Counters] Inc NumActivePopUps: 0 \u2192 1",
                                  "[Counters] Dec NumActivePopUps: 1 \u2192 0",
                                  "[Counters] Dec NumActivePopUps: 0 \u2192 -1",
                              }));
}

TEST(Counters, ReportHeadersListEveryNamedCounterLazily) {
    Testing::LogCapture log;
    Counters counters;
    const auto headers = counters.GameReportHeaders();
    // The sequence was created before this call and still reports 4, so it reads from counters
    // during ToVector; the Counters object has to outlive any sequence taken from it.
    counters.SetValue(CounterID::NumBuildPopUps, 4);  // read when the sequence is read
    const auto lines = headers.ToVector();
    // One line for each named counter. Slots without a name, such as 22, exist in the table but
    // are left out of the report.
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines.front(), GameReportHeader("CounterID.NumNavigationTasks", "0"));
    EXPECT_EQ(lines[2], GameReportHeader("CounterID.NumBuildPopUps", "4"));
    EXPECT_EQ(lines[8], GameReportHeader("CounterID.PlayerLevel", "0"));
    EXPECT_EQ(lines[9], GameReportHeader("CounterID.PlayerCoins", "0"));
    EXPECT_EQ(lines.back(), GameReportHeader("CounterID.NumActiveAutoOffers", "0"));
    for (const auto& line : lines) {
        EXPECT_NE(*line.first, "CounterID.None");
        // A name beginning with 1 or 2 would mean that an unnamed slot had been listed by its
        // number.
        EXPECT_EQ(line.first->find("CounterID.1"), std::string::npos) << *line.first;
        EXPECT_EQ(line.first->find("CounterID.2"), std::string::npos) << *line.first;
    }
}

TEST(CounterQuery, CombineConcatenatesItemsInArgumentOrder) {
    const CounterQueryItem a{CounterID::NumActivePopUps, Op::Less, 1};
    const CounterQueryItem b{CounterID::NumImportantAnimations, Op::Less, 1};
    const CounterQueryItem c{CounterID::NumActiveMinigames, Op::Equal, 0};
    // The empty query in the middle adds nothing and does not end the list: {a}, nothing and {b,
    // c} give a, b, c.
    const CounterQuery combined = CounterQuery::Combine({CounterQuery{a}, CounterQuery::EMPTY, CounterQuery{b, c}});
    ASSERT_NE(combined.ItemsOrNull(), nullptr);
    EXPECT_EQ(*combined.ItemsOrNull(), (std::vector<CounterQueryItem>{a, b, c}));
    EXPECT_EQ(CounterQuery::EMPTY.ItemsOrNull(), nullptr);
}

TEST(CounterQuery, ReadsAndWritesItsDataAssetForm) {
    CounterQuery query;
    // Counters and operators are stored as numbers: counter 2 with compareOp 3 reads as
    // NumActivePopUps Less. An unreadable operator becomes None, and the item is kept. As None
    // never holds, a damaged item blocks its query instead of loosening it.
    ReadJson(Engine::Json::Parse(R"({"items": [{"counter": 2, "compareOp": 3, "reference": 1},
                                               {"counter": 4, "compareOp": "bad", "reference": 0}]})"),
             query);
    ASSERT_NE(query.ItemsOrNull(), nullptr);
    EXPECT_EQ(*query.ItemsOrNull(),
              (std::vector<CounterQueryItem>{{CounterID::NumActivePopUps, Op::Less, 1},
                                             {CounterID::NumImportantAnimations, Op::None, 0}}));
    Engine::Json::Value written = Engine::Json::Value::object();
    WriteJson(written, query);
    CounterQuery again;
    ReadJson(written, again);
    // The None item has to survive the round trip too, otherwise saving a damaged query would
    // change its result.
    EXPECT_EQ(again, query);

    CounterQuery absent;
    // A null list reads as no list, the form that always holds, and is not an error.
    ReadJson(Engine::Json::Parse(R"({"items": null})"), absent);
    EXPECT_EQ(absent.ItemsOrNull(), nullptr);
}

}  // namespace
}  // namespace Varko::Core
