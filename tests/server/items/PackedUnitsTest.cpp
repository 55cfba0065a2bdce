/*
 * Checks how packed 32-bit server values, protobuf messages and text tags turn into items and
 * bonuses, and how those turn back into text. `ItemOrBonus::Unpack` decides which of the two a
 * value holds, and the tables then compare type, count, duration and factor with known results.
 * Counts are stored in raw units, while several inputs are in nominal units, which for coins are
 * 1000 raw. The number helpers are tested here as well, since out-of-range input has to stop at a
 * bound. Tests that provoke log lines create a `LogCapture` before the call that writes them.
 */
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "game/config.pb.h"
#include "server/items/BonusDesc.h"
#include "server/items/ItemOrBonus.h"
#include "server/items/ItemUnit.h"
#include "server/protocol/ServerNumbers.h"
#include "tests/server/items/LogCapture.h"

namespace BrisenKovald::Server {
namespace {

using Enums::BonusType;
using Enums::ItemType;

// Keeps the bit pattern, so the tables can be written as unsigned hex; a value from 0x80000000 up
// arrives as a negative number.
constexpr std::int32_t Bits(std::uint32_t value) { return static_cast<std::int32_t>(value); }

// The rows agree with a signed packed type above bit 18, a power of ten in bits 15 to 17 and a
// 15-bit number below. For 0x0006BCBE that is type 1, exponent 5 and 15550, so 15550 * 100000 =
// 1555000000. A negative packed type carries a sub-index: 0xE6C40001 gives -1615, which is -(100 *
// 16 + 15).
TEST(ItemUnit, UnpacksEveryTabledValue) {
    struct Case {
        std::uint32_t packed;
        std::int32_t type;
        std::optional<std::int32_t> subIndex;
        std::int64_t count;
    };
    const Case cases[] = {
        {0x00040001, 1, std::nullopt, 1},
        {0x04040001, 257, std::nullopt, 1},
        {0x3FFC0001, 4095, std::nullopt, 1},
        {0x00040FA0, 1, std::nullopt, 4000},
        {0x00047FFF, 1, std::nullopt, 32767},
        {0x0006BCBE, 1, std::nullopt, 1555000000},
        {0x04040FA0, 257, std::nullopt, 4000},
        {0x04057FFF, 257, std::nullopt, 3276700},
        {0x7FFEBCBE, 8191, std::nullopt, 1555000000},
        {0xFFC00001, 1, 0, 1},
        {0xE7000001, 100, 0, 1},
        {0xE6C40001, 100, 15, 1},
        {0xE002CE20, 128, 0, 2000000000},
        {0xDFC43039, 128, 15, 12345},
        {0xC0042694, 255, 15, 9876},
        {0x00080001, 2, std::nullopt, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "0x" << c.packed);
        const ItemUnit unit = ItemUnit::Unpack(Bits(c.packed));
        EXPECT_EQ(static_cast<std::int32_t>(unit.ItemType()), c.type);
        // Compares optionals, so a missing sub-index and sub-index 0 are different results:
        // 0x00040001 has none, while 0xFFC00001 has 0 for the same type.
        EXPECT_EQ(unit.TypeSubIndex(), c.subIndex);
        EXPECT_EQ(unit.Num(), c.count);

        // The same unit built from type, sub-index and a count in nominal units.
        const auto nominal = static_cast<std::int32_t>(c.count / ItemUnit::Nominal(unit.ItemType()));
        // For 0x00080001 the count 1000 is divided by the nominal 1000, and `FromNominal` must
        // scale the 1 back up. A new row needs a count that divides evenly and a quotient that
        // fits 32 bits, or this half of the test compares a different amount.
        const ItemUnit built = ItemUnit::FromNominal(static_cast<ItemType>(c.type), c.subIndex, nominal);
        EXPECT_EQ(built.ItemType(), unit.ItemType());
        EXPECT_EQ(built.Num(), unit.Num());
        EXPECT_EQ(built.PackedType(), unit.PackedType());
    }
}

// As a signed number this is -2^30, and the bonus values in these tests all lie below it. The
// packed type -4096 is -(256 * 16 + 0), so the unit has a type and a sub-index and still counts as
// empty because its number is 0.
TEST(ItemUnit, LowestItemValueIsAnEmptyUnitWithSubIndex) {
    const ItemOrBonus value = ItemOrBonus::Unpack(Bits(0xC0000000));
    ASSERT_FALSE(value.IsBonus());
    ASSERT_TRUE(value.Item().has_value());
    EXPECT_EQ(value.ItemPackedType(), -4096);
    EXPECT_EQ(value.ItemType(), static_cast<ItemType>(256));
    EXPECT_EQ(value.Item()->TypeSubIndex(), 0);
    EXPECT_EQ(value.ItemCount(), 0);
    EXPECT_TRUE(value.IsEmpty());
}

// Mixing up the factories changes a coin amount a thousandfold. `FromPackedType` belongs to the
// nominal side, so 3 coins become 3000, whereas energy has a nominal of 1 and its 5 stays 5.
TEST(ItemUnit, NominalAndRawCountFactoriesScaleDifferently) {
    EXPECT_EQ(ItemUnit::FromNominal(ItemType::coins, std::nullopt, 5).Num(), 5000);
    EXPECT_EQ(ItemUnit::FromCount(ItemType::coins, std::nullopt, 5).Num(), 5);
    EXPECT_EQ(ItemUnit::FromNominal(ItemType::energy, std::nullopt, 5).Num(), 5);
    EXPECT_EQ(ItemUnit::FromPackedType(2, 3).Num(), 3000);
}

// Without a sub-index the packed type is the plain type number; with one it is -(type * 16 +
// sub-index), so 100 and 15 give -1615 and unpack to the same pair.
TEST(ItemUnit, PackedTypeFoldsSubIndex) {
    EXPECT_EQ(ItemUnit::PackItemType(ItemType::coins, std::nullopt), 2);
    EXPECT_EQ(ItemUnit::PackItemType(static_cast<ItemType>(100), 15), -1615);
    const ItemUnit unit = ItemUnit::FromPackedType(-1615, 1);
    EXPECT_EQ(unit.ItemType(), static_cast<ItemType>(100));
    EXPECT_EQ(unit.TypeSubIndex(), 15);
    // The smallest packed type does not overflow when negated.
    const ItemUnit extreme = ItemUnit::FromPackedType(INT32_MIN, 1);
    // 2147483648 / 16 = 134217728 with remainder 0; the magnitude itself does not fit a signed
    // 32-bit integer.
    EXPECT_EQ(static_cast<std::int64_t>(extreme.ItemType()), 134217728);
    EXPECT_EQ(extreme.TypeSubIndex(), 0);
}

// The exact product 3750 is not a whole number of coin units, and the result is 3000, not the
// nearer 4000. Energy keeps the full 3750.
TEST(ItemUnit, ArithmeticKeepsTypeAndNeverGoesNegative) {
    const ItemUnit coins = ItemUnit::FromCount(ItemType::coins, std::nullopt, 2500);
    EXPECT_EQ(coins.WithFactor(1.5).Num(), 3000);  // rounded in whole thousands
    EXPECT_EQ(ItemUnit::FromCount(ItemType::energy, std::nullopt, 2500).WithFactor(1.5).Num(), 3750);

    const ItemUnit variant = ItemUnit::FromCount(static_cast<ItemType>(100), 3, 10);
    // Taking 25 from 10 stops at 0. The floor belongs to `Sub`: `WithFactor` does go below zero
    // for a negative factor, as the saturation test expects.
    const ItemUnit less = variant.Sub(25);
    EXPECT_EQ(less.Num(), 0);
    EXPECT_EQ(less.TypeSubIndex(), 3);
    EXPECT_EQ(less.ItemType(), static_cast<ItemType>(100));
    const ItemUnit more = variant.Add(5);
    EXPECT_EQ(more.Num(), 15);
    EXPECT_EQ(more.PackedType(), variant.PackedType());
}

// Factors and counts come from server data: whatever they hold, a count stays at its bound
// instead of wrapping (the sanitizers see a wrap as undefined behaviour).
TEST(ItemUnit, ServerNumbersSaturateInsteadOfWrapping) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    const ItemUnit coins = ItemUnit::FromCount(ItemType::coins, std::nullopt, 2'000'000'000);
    const ItemUnit energy = ItemUnit::FromCount(ItemType::energy, std::nullopt, 2'000'000'000);
    const struct {
        ItemUnit unit;
        double factor;
        std::int64_t num;
    } cases[] = {
        {coins, 1e10, kMax},
        {coins, -1e10, kMin},
        {energy, 1e300, kMax},
        {energy, std::numeric_limits<double>::infinity(), kMax},
        {energy, -std::numeric_limits<double>::infinity(), kMin},
        {energy, std::numeric_limits<double>::quiet_NaN(), 0},
        {coins, 2.0, 4'000'000'000},
    };
    // 2e9 * 1e10 is 2e19, beyond the 64-bit limit of about 9.22e18, so the coin rows end at the
    // bounds. NaN has no nearest bound and becomes 0. The last row shows that a result above 32
    // bits passes unclamped.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factor);
        EXPECT_EQ(c.unit.WithFactor(c.factor).Num(), c.num);
        EXPECT_EQ(c.unit.WithFactor(c.factor).ItemType(), c.unit.ItemType());
    }
    EXPECT_EQ(ItemUnit::FromCount(ItemType::energy, std::nullopt, kMax - 1).Add(5).Num(), kMax);
    // Subtracting the lowest 64-bit value means adding 2^63, which has no positive counterpart in
    // the type, so the sum must be capped before it is formed.
    EXPECT_EQ(ItemUnit::FromCount(ItemType::energy, std::nullopt, 10).Sub(kMin).Num(), kMax);
    EXPECT_EQ(ItemUnit::FromCount(ItemType::energy, std::nullopt, -10).Sub(kMax).Num(), 0);
    // The input itself fits; it is the scaling by 1000 that leaves the range, so the factories
    // need the bound as well as the arithmetic.
    EXPECT_EQ(ItemUnit::FromNominal(ItemType::coins, std::nullopt, kMax / 10).Num(), kMax);
    EXPECT_EQ(ItemUnit::FromPackedType(static_cast<std::int32_t>(ItemType::coins), kMin / 10).Num(), kMin);
}

// Converting an out-of-range double or NaN straight to an integer is undefined in C++, so the
// helpers must test the value first. 9.3e18 lies just past the 64-bit limit. The second helper
// sends ties to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where `std::round` would give 3
// for the first.
TEST(ServerNumbers, AWholeNumberIsCutTowardZeroAndHeldToItsType) {
    using BrisenKovald::Protocol::SaturatingWhole;
    EXPECT_EQ(SaturatingWhole<std::int32_t>(2.9), 2);
    EXPECT_EQ(SaturatingWhole<std::int32_t>(-2.9), -2);
    EXPECT_EQ(SaturatingWhole<std::int32_t>(1e20), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(SaturatingWhole<std::int32_t>(-1e20), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(SaturatingWhole<std::int32_t>(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(SaturatingWhole<std::int64_t>(9.3e18), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(SaturatingWhole<std::int64_t>(-9.3e18), std::numeric_limits<std::int64_t>::min());
    using BrisenKovald::Protocol::SaturatingNearestEven;
    for (const auto& [value, nearest] : std::vector<std::pair<double, std::int32_t>>{
             {0.4, 0}, {0.5, 0}, {0.6, 1}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.6, -3}, {1e20, 2147483647}}) {
        EXPECT_EQ(SaturatingNearestEven<std::int32_t>(value), nearest) << value;
    }
    EXPECT_EQ(SaturatingNearestEven<std::int32_t>(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(SaturatingNearestEven<std::int32_t>(-1e20), std::numeric_limits<std::int32_t>::min());
}

// Emptiness depends on the count, so a coin unit of 0 is empty although it has a type. The text
// shows raw units, adds the sub-index after a slash and falls back to the number for a type
// without a name, such as 15.
TEST(ItemUnit, TextsAndEmptiness) {
    EXPECT_EQ(ItemUnit::EMPTY.ToString(), "Empty");
    EXPECT_TRUE(ItemUnit::EMPTY.IsEmpty());
    EXPECT_TRUE(ItemUnit::FromCount(ItemType::coins, std::nullopt, 0).IsEmpty());
    EXPECT_EQ(ItemUnit::FromNominal(ItemType::coins, std::nullopt, 1).ToString(), "(coins, 1000)");
    EXPECT_EQ(ItemUnit::FromCount(ItemType::jackpotB1, 3, 2).ToString(), "(jackpotB1/3, 2)");
    EXPECT_EQ(ItemUnit::FromCount(static_cast<ItemType>(15), std::nullopt, 2).ToString(), "(15, 2)");
}

// The message carries nominal units, so 7 coins are read as 7000, and a null pointer is accepted
// as an empty unit.
TEST(ItemUnit, FromProtoScalesAndMissingIsEmpty) {
    EXPECT_EQ(ItemUnit::fromProto(nullptr), ItemUnit::EMPTY);
    com::brisenkovald::game::protocol::MsgConfig::ProtoItemUnit proto;
    proto.set_packed_type(2);
    proto.set_num(7);
    EXPECT_EQ(ItemUnit::fromProto(&proto).Num(), 7000);
}

// The rows agree with six type bits, a 12-bit factor and a 12-bit duration. In 0x82096496 the
// factor is 150 hundredths, or 1.5, and the duration is 150 with unit 1, minutes, so 9000 seconds.
// The top two factor bits are a power of ten: 0x818CD000 holds 205 and exponent 2, so 20500
// hundredths are 205.
TEST(BonusDesc, UnpacksEveryTabledValue) {
    struct Case {
        std::uint32_t packed;
        std::int32_t type;
        std::int32_t duration;
        float factor;
    };
    const Case cases[] = {
        {0x89000C2D, 9, 3888000, 1.0f},     {0x89000DF4, 9, 43200000, 1.0f},
        {0x89000FE8, 9, 86400000, 1.0f},    {0x89021C0E, 9, 1209600, 33.0f / 100.0f},
        {0x82096496, 2, 9000, 1.5f},        {0x8208541E, 2, 1800, 133.0f / 100.0f},
        {0x820FA41E, 2, 1800, 250.0f / 100.0f}, {0x82C0101E, 2, 30, 10.0f},
        {0x818CD000, 1, 0, 205.0f},         {0x81CAA000, 1, 0, 1700.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "0x" << c.packed);
        const ItemOrBonus value = ItemOrBonus::Unpack(Bits(c.packed));
        ASSERT_TRUE(value.IsBonus());
        EXPECT_FALSE(value.Item().has_value());
        EXPECT_EQ(static_cast<std::int32_t>(value.BonusType()), c.type);
        EXPECT_EQ(value.Bonus()->Duration(), c.duration);
        // The comparison is exact, so reaching 0.33 by another float calculation than 33 / 100 can
        // break this row.
        EXPECT_EQ(value.Bonus()->Factor(), c.factor);
    }
}

// Zero or a negative factor is replaced by the neutral 1, both when unpacking and in the
// constructor, so such a bonus neither cancels nor inverts an amount.
TEST(BonusDesc, ZeroFactorBecomesOne) {
    EXPECT_EQ(BonusDesc::Unpack(Bits(0x89000001)).Factor(), 1.0f);
    EXPECT_EQ(BonusDesc(BonusType::Premium, 10, 0.0f).Factor(), 1.0f);
    EXPECT_EQ(BonusDesc(BonusType::Premium, 10, -2.0f).Factor(), 1.0f);
}

// Digits without a unit are milliseconds: 5400000 gives 5400, and 500 is cut to 0. Other
// characters are skipped without ending the number, so "1x5s" reads as 15 seconds, and the parts
// of "2h1800s" add up to 9000.
TEST(BonusDesc, ParsesIntervals) {
    struct Case {
        const char* text;
        std::int32_t seconds;
    };
    const Case cases[] = {
        {"1h30m", 5400}, {"5400s", 5400}, {"5400000", 5400}, {"2d", 172800}, {"1x5s", 15},
        {"500 ", 0},     {"", 0},         {"45d", 3888000},  {"1h 30m", 5400}, {"2h1800s", 9000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BonusDesc::parseTimeIntervalToSeconds(c.text), c.seconds) << '"' << c.text << '"';
    }
}

// The type must match a whole name, in upper or lower case, or be a whole number, which needs no
// known name. Duration and factor may come in either order. A bad factor does not reject the tag
// but becomes 1, and that includes "1e3", since exponents are not read.
TEST(BonusDesc, ParsesTags) {
    struct Case {
        const char* tag;
        bool ok;
        std::int32_t type;
        std::int32_t duration;
        float factor;
    };
    const Case cases[] = {
        {"Premium@45d", true, 9, 3888000, 1.0f},
        {"premium@1d", true, 9, 86400, 1.0f},
        {"PREMIUM@1d", true, 9, 86400, 1.0f},
        {"  BanditCoinsFactor@2h30m:1.5 ", true, 2, 9000, 1.5f},
        {"Premium:1.5@1h", true, 9, 3600, 1.5f},
        {"Premium@1h:1.5", true, 9, 3600, 1.5f},
        {"Premium:0", true, 9, 0, 1.0f},
        {"Premium:abc", true, 9, 0, 1.0f},
        {"Premium:-2", true, 9, 0, 1.0f},
        {"Premium:1e3", true, 9, 0, 1.0f},
        {"Premium:.5", true, 9, 0, 0.5f},
        {"Premium", true, 9, 0, 1.0f},
        {"9@1m", true, 9, 60, 1.0f},
        {"7", true, 7, 0, 1.0f},
        {"Premiums@1d", false, 0, 0, 0.0f},
        {"@1d", false, 0, 0, 0.0f},
        {":2", false, 0, 0, 0.0f},
        {"", false, 0, 0, 0.0f},
        {"   ", false, 0, 0, 0.0f},
        {"12abc", false, 0, 0, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        std::optional<BonusDesc> bonus;
        EXPECT_EQ(BonusDesc::TryParseFromTag(c.tag, bonus), c.ok);
        EXPECT_EQ(bonus.has_value(), c.ok);
        // A rejected tag leaves the optional empty, so there is nothing to compare and the zeros
        // in those rows are only fillers.
        if (!bonus) continue;
        EXPECT_EQ(static_cast<std::int32_t>(bonus->Type()), c.type);
        EXPECT_EQ(bonus->Duration(), c.duration);
        EXPECT_EQ(bonus->Factor(), c.factor);
    }
}

// The text uses hours and then the remaining seconds, so 9000 becomes "2h1800s" and 45 days become
// "1080h". A zero duration and a factor of 1 are left out, which the parser reads back as the same
// defaults.
TEST(BonusDesc, TextRoundTrips) {
    const BonusDesc premium(BonusType::Premium, 45 * 86400, 1.0f);
    EXPECT_EQ(premium.ToString(), "Premium@1080h");
    const BonusDesc coins(BonusType::BanditCoinsFactor, 9000, 1.5f);
    EXPECT_EQ(coins.ToString(), "BanditCoinsFactor@2h1800s:1.5");
    EXPECT_EQ(BonusDesc(BonusType::ShopCost, 30, 0.33f).ToString(), "ShopCost@30s:0.33");
    EXPECT_EQ(BonusDesc(BonusType::ShopCost, 0, 1.0f).ToString(), "ShopCost");
    EXPECT_EQ(BonusDesc(static_cast<BonusType>(7), 0, 1.0f).ToString(), "7");
    for (const BonusDesc& bonus : {premium, coins, BonusDesc(BonusType::ShopCost, 30, 0.33f)}) {
        std::optional<BonusDesc> parsed;
        ASSERT_TRUE(BonusDesc::TryParseFromTag(bonus.ToString(), parsed));
        EXPECT_EQ(*parsed, bonus);
    }
}

// Amount, duration and factor play no part: 5 coins match 50, and two Premium bonuses match
// despite different values. An empty unit equals an object that holds nothing.
TEST(ItemOrBonus, SameComparesKindsOnly) {
    const ItemOrBonus longPremium(std::nullopt, BonusDesc(BonusType::Premium, 100, 1.0f));
    const ItemOrBonus shortPremium(std::nullopt, BonusDesc(BonusType::Premium, 5, 2.0f));
    const ItemOrBonus shop(std::nullopt, BonusDesc(BonusType::ShopCost, 5, 2.0f));
    const ItemOrBonus coins(ItemUnit::FromCount(ItemType::coins, std::nullopt, 5), std::nullopt);
    const ItemOrBonus moreCoins(ItemUnit::FromCount(ItemType::coins, std::nullopt, 50), std::nullopt);
    const ItemOrBonus emptyUnit(ItemUnit::EMPTY, std::nullopt);
    // Has to exist before the next object, because building one with neither part writes a log
    // line.
    LogCapture log;
    const ItemOrBonus neither(std::nullopt, std::nullopt);

    EXPECT_TRUE(longPremium.Same(shortPremium));
    EXPECT_FALSE(longPremium.Same(shop));
    EXPECT_TRUE(coins.Same(moreCoins));
    EXPECT_FALSE(coins.Same(longPremium));
    EXPECT_TRUE(emptyUnit.Same(neither));
    EXPECT_TRUE(emptyUnit.Same(ItemOrBonus::EMPTY));
    EXPECT_FALSE(emptyUnit.Same(coins));
    EXPECT_FALSE(ItemOrBonus::Same(&coins, nullptr));
    // Two null pointers are not treated as equal; the static form needs both objects.
    EXPECT_FALSE(ItemOrBonus::Same(nullptr, nullptr));
}

// Misuse is logged, not thrown: given both parts, the constructor keeps the bonus and drops the
// item, and given none it yields an empty object. The two messages differ, so one capture can
// serve both cases.
TEST(ItemOrBonus, ConstructionHoldsBonusFirstAndLogsMisuse) {
    LogCapture log;
    const ItemOrBonus both(ItemUnit::FromCount(ItemType::coins, std::nullopt, 5), BonusDesc(BonusType::Premium, 1, 1));
    EXPECT_TRUE(both.IsBonus());
    EXPECT_FALSE(both.Item().has_value());
    EXPECT_TRUE(log.Contains("[ItemOrBonus] bonus and item is not null"));

    const ItemOrBonus neither(std::nullopt, std::nullopt);
    EXPECT_TRUE(neither.IsEmpty());
    EXPECT_FALSE(neither.IsItem());
    EXPECT_EQ(neither.ToString(), "EMPTY");
    EXPECT_TRUE(log.Contains("[ItemOrBonus] bonus and item is null"));
}

// Asking for the part that is not held gives a neutral value: type 0 for the bonus of an item, and
// count 0 with type `none` for the item of a bonus. Callers can read these without checking the
// kind first.
TEST(ItemOrBonus, TextsAndAccessors) {
    const ItemOrBonus coins = ItemOrBonus::Unpack(Bits(0x00080001));
    EXPECT_TRUE(coins.IsItem());
    EXPECT_EQ(coins.ToString(), "Item(coins, 1000)");
    EXPECT_EQ(coins.BonusType(), static_cast<BonusType>(0));
    const ItemOrBonus premium = ItemOrBonus::Unpack(Bits(0x89000C2D));
    EXPECT_EQ(premium.ToString(), "Bonus(Premium@1080h)");
    EXPECT_EQ(premium.ItemCount(), 0);
    EXPECT_EQ(premium.ItemType(), ItemType::none);
    EXPECT_EQ(ItemOrBonus::Unpack(0).ToString(), "ItemEmpty");
    EXPECT_TRUE(ItemOrBonus::EMPTY_LIST().empty());
}

// Once an item is filled in, the result is the item, whereas the constructor prefers the bonus
// when handed both. The item's 3 is nominal and becomes 3000.
TEST(ItemOrBonus, FromProtoPrefersItemThenTag) {
    com::brisenkovald::game::protocol::MsgConfig::ProtoItemOrBonusUnit proto;
    proto.set_bonus("Premium@1d");
    EXPECT_TRUE(ItemOrBonus::fromProto(&proto).IsBonus());
    proto.mutable_item()->set_packed_type(2);
    proto.mutable_item()->set_num(3);
    const ItemOrBonus item = ItemOrBonus::fromProto(&proto);
    EXPECT_FALSE(item.IsBonus());
    EXPECT_EQ(item.ItemCount(), 3000);

    LogCapture log;
    com::brisenkovald::game::protocol::MsgConfig::ProtoItemOrBonusUnit bad;
    bad.set_bonus("Nonsense@1d");
    // An unknown tag gives no bonus, so the constructor is left with neither part and writes its
    // usual line.
    const ItemOrBonus neither = ItemOrBonus::fromProto(&bad);
    EXPECT_FALSE(neither.IsBonus());
    EXPECT_FALSE(neither.Item().has_value());
    EXPECT_TRUE(log.Contains("[ItemOrBonus] bonus and item is null"));
}

}  // namespace
}  // namespace BrisenKovald::Server
