// Cascade chains built from the catalogue's "NextLotId" tags, their prizes and their start.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "shop/cascade/CascadeGroup.h"
#include "shop/cascade/CascadeLot.h"
#include "shop/cascade/CascadeOfferController.h"
#include "shop/catalog/TagInteger.h"
#include "tests/shop/ShopViewsFixture.h"

namespace VarkoTest {
namespace {

using Varko::CascadeOffers::CascadeLot;
using Varko::CascadeOffers::CascadeOfferController;
using Varko::Shop::ShopLotPriceMode;

constexpr std::int32_t kEnergy = static_cast<std::int32_t>(ItemType::energy);
constexpr std::int32_t kDiamonds = static_cast<std::int32_t>(ItemType::diamonds);

TEST(CascadeLotRound, RoundsTheShareByItsSize) {
    struct Case {
        std::int64_t value;
        std::int64_t percent;
        std::int64_t expected;
    };
    // Neighbours such as 9999 and 10000 at 1 percent sit on either side of a step: 99.99 drops to
    // 90, while 100 stays 100.
    const Case cases[] = {
        {7, 100, 5},      {24, 100, 20},    {99, 100, 90},     {250, 100, 200},   {1000, 100, 1000},
        {12, 150, 15},    {1234, 30, 300},  {3, 100, 3},       {499, 1, 4},       {500, 1, 5},
        {2499, 1, 20},    {2500, 1, 20},    {9999, 1, 90},     {10000, 1, 100},   {24999, 1, 200},
        {25000, 1, 200},  {0, 100, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CascadeLot::Round(c.value, c.percent), c.expected) << c.value << " @ " << c.percent;
    }
    // A product beyond 64 bits saturates instead of wrapping to a negative prize.
    EXPECT_GT(CascadeLot::Round(INT64_MAX / 2, 100), 0);
}

// Blanks around the number and one leading sign are accepted, blanks inside are not. 2147483648 is
// one past the 32-bit range and yields no value instead of wrapping.
TEST(TagInteger, ReadsSignedWholeNumbersWithBlanks) {
    const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
        {"120", 120}, {"  -12 ", -12}, {"+7", 7}, {"2147483647", 2147483647}, {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt}, {"", std::nullopt}, {" ", std::nullopt}, {"1.5", std::nullopt},
        {"abc", std::nullopt}, {"-", std::nullopt}, {"1 2", std::nullopt},
    };
    // Optionals are compared, so unreadable text must give nullopt; a plain 0 would fail.
    for (const auto& [text, expected] : cases) EXPECT_EQ(Varko::Shop::Catalog::ReadTagInteger(text), expected) << text;
}

class CascadeModelTest : public ShopViewsTest {
protected:
    CascadeOfferController cascades{bundles, queue, shop};
    std::vector<bool> results;
    // The callback appends each result, so a test can check how often it ran as well as what it
    // got. It captures the fixture and must not outlive it.
    std::function<void(bool)> Record() {
        return [this](bool result) { results.push_back(result); };
    }
};

TEST_F(CascadeModelTest, NoSuccessorInTheCatalogueCallsBackFalseInTheSameCall) {
    LoadCatalog({{.id = "alone", .content = {{kEnergy, 10}}},
                 {.id = "dangling", .tags = {"NextLotId:missing"}, .content = {{kEnergy, 10}}}});
    // Two ways to have no successor: "alone" carries no tag, and "dangling" names a lot the
    // catalogue lacks.
    for (const char* id : {"alone", "dangling"}) {
        results.clear();
        EXPECT_FALSE(cascades.StartCascadeOfferQueue(shop.Catalog().GetLotOrNull(id), ShopLotPriceMode::PreferInApp, 1.0,
                                                     Record()));
        // Comparing the whole vector proves exactly one call, and no frame has run since the
        // start, so it came synchronously.
        EXPECT_EQ(results, std::vector<bool>{false}) << id;
    }
    // The match is exact: "LodId" and the dollar sign are part of the logged text.
    EXPECT_TRUE(Logged("[OfferController] [StartCascadeOfferQueue] Start LodId=$alone"));
    EXPECT_TRUE(Logged("[OfferController] [StartCascadeOfferQueue] Cascade Group==null"));
    // A null lot is refused, and the empty callback passed with it must be tolerated.
    EXPECT_FALSE(cascades.StartCascadeOfferQueue(nullptr, ShopLotPriceMode::PreferInApp, 1.0, {}));
    EXPECT_TRUE(Logged("[OfferController] [StartCascadeOfferQueue] ShopLot==null"));
    EXPECT_EQ(queue.Count(), 0U);
}

TEST_F(CascadeModelTest, AChainBoughtAtAFactorScalesOnlyTheHeadAndTakesTheFinalPrizeFromItsLastLot) {
    // The blanks around 30 in the tag of "b" must not matter, and "oops" on "c" stands for an
    // unreadable percentage.
    LoadCatalog({{.id = "a", .tags = {"NextLotId:b", "UseShopFactor:1"}, .content = {{kEnergy, 10}}},
                 {.id = "b", .tags = {"NextLotId:c", "UseShopFactor:1", "PrizePercent: 30 "},
                  .content = {{kEnergy, 20}, {kDiamonds, 2}}},
                 {.id = "c", .tags = {"UseShopFactor:1", "PrizePercent:oops"},
                  .content = {{kEnergy, 40}, {kDiamonds, 3}, {kDiamonds, 1234}}}});
    const auto group = cascades.GetCascadeGroupOrNull("a", 2.0);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Id(), "a");
    EXPECT_DOUBLE_EQ(group->ShopLotFactor(), 2.0);
    // Three lots are linked but two are counted: the head "a" only names the group, so "b" is
    // index 0 and "c" index 1.
    ASSERT_EQ(group->Count(), 2);
    EXPECT_EQ(group->GetLotOrNull(0)->ShopLot()->InternalId(), "b");
    EXPECT_EQ(group->GetLotOrNull(0)->MainItemOrBonus()->ItemCount(), 20);  // factor 1, not 2
    EXPECT_EQ(group->GetLotOrNull(-1), nullptr);
    EXPECT_EQ(group->GetLotOrNull(2), nullptr);
    ASSERT_NE(group->FinalPrize(), nullptr);
    // The final prize is the last entry of "c", not its first diamonds entry, which holds 3.
    EXPECT_EQ(group->FinalPrize()->ItemCount(), 1234);
    const CascadeLot& last = *group->GetLotOrNull(1);
    // Of the three entries of "c", the 40 energy is the main item and the 1234 diamonds are the
    // final prize, which leaves the 3 diamonds.
    ASSERT_EQ(last.ItemOrBonuses()->size(), 1U);  // the final prize left the last lot
    EXPECT_EQ(last.ItemOrBonuses()->front()->ItemCount(), 3);
    // "PrizePercent" 30 → Round(1234, 30) = 300; an unreadable one counts as 100 → 1200.
    EXPECT_EQ(group->GetLotOrNull(0)->Prize()->ItemCount(), 300);
    EXPECT_EQ(last.Prize()->ItemCount(), 1200);
    EXPECT_EQ(last.Prize()->ItemPackedType(), kDiamonds);
}

TEST_F(CascadeModelTest, WithoutAFinalPrizeEveryPrizeIsNoneAndABonusIsPassedOnUnscaled) {
    // "c" holds nothing besides its main item, so the first chain has no final prize and the 10
    // percent on "b" has nothing to act on. In the second chain the last entry of "y" has type 0,
    // which makes the final prize a bonus.
    LoadCatalog({{.id = "a", .tags = {"NextLotId:b"}, .content = {{kEnergy, 10}}},
                 {.id = "b", .tags = {"NextLotId:c", "PrizePercent:10"}, .content = {{kEnergy, 20}}},
                 {.id = "c", .content = {{kEnergy, 40}}},
                 {.id = "x", .tags = {"NextLotId:y"}, .content = {{kEnergy, 10}}},
                 {.id = "y", .tags = {"PrizePercent:10"}, .content = {{kEnergy, 20}, {0, 0, "Premium@1d"}}}});
    const auto plain = cascades.GetCascadeGroupOrNull("a", 1.0);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->FinalPrize(), nullptr);
    for (int i = 0; i < plain->Count(); ++i) EXPECT_EQ(plain->GetLotOrNull(i)->Prize(), nullptr);
    const auto bonus = cascades.GetCascadeGroupOrNull("x", 1.0);
    ASSERT_NE(bonus, nullptr);
    ASSERT_NE(bonus->FinalPrize(), nullptr);
    EXPECT_TRUE(bonus->FinalPrize()->IsBonus());
    // Compares pointers: the lot hands out the final prize object itself, and its 10 percent is
    // not applied to a bonus.
    EXPECT_EQ(bonus->GetLotOrNull(0)->Prize(), bonus->FinalPrize());
}

TEST_F(CascadeModelTest, ACycleEndsTheChainBeforeTheRepeatedLot) {
    LoadCatalog({{.id = "a", .tags = {"NextLotId:b"}, .content = {{kEnergy, 10}}},
                 {.id = "b", .tags = {"NextLotId:a"}, .content = {{kEnergy, 20}}},
                 {.id = "self", .tags = {"NextLotId:self"}, .content = {{kEnergy, 5}}}});
    const auto group = cascades.GetCascadeGroupOrNull("a", 1.0);
    ASSERT_NE(group, nullptr);
    // The head counts as visited, so a, b, a stops after "b" and leaves one lot.
    EXPECT_EQ(group->Count(), 1);
    EXPECT_TRUE(Logged("[CascadeOfferController] [GetCascadeGroupOrNull] NextLotId of 'b' repeats lot 'a'"));
    // Here the first successor is already a repeat; no lot follows the head, and the result is
    // null rather than an empty group.
    EXPECT_EQ(cascades.GetCascadeGroupOrNull("self", 1.0), nullptr);
    EXPECT_EQ(cascades.GetCascadeGroupOrNull("nothing", 1.0), nullptr);
}

}  // namespace
}  // namespace VarkoTest
