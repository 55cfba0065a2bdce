/*
 * Checks how an item type and an optional variant are packed into one signed number and how such
 * pairs are ordered. A plain type keeps its own positive number, while a variant gives a negative
 * one, -(16 * type + sub-index), so the sign tells the two forms apart. Pack, the constructor,
 * Unpack and JSON loading must all agree on this value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/types/PackedType.h"
#include "engine/json/Json.h"

namespace Varko::Core {
namespace {

using BrisenKovald::Enums::ItemType;

TEST(PackedType, PacksAndUnpacksRoundTrip) {
    const auto t = static_cast<std::int32_t>(ItemType::energy);
    EXPECT_EQ(PackedType::Pack(ItemType::coins), 2);
    // With energy as 3, sub-indices 0 to 15 cover -48 to -63. The next type starts at -64, so the
    // ranges never overlap.
    EXPECT_EQ(PackedType::Pack(ItemType::energy, 0), -16 * t);
    EXPECT_EQ(PackedType::Pack(ItemType::energy, 15), -16 * t - 15);

    // For energy this is -53: 53 / 16 gives type 3 and the remainder is sub-index 5.
    const PackedType unpacked = PackedType::Unpack(-16 * t - 5);
    EXPECT_EQ(unpacked.ItemType(), ItemType::energy);
    EXPECT_EQ(unpacked.TypeSubIndex(), 5);
    EXPECT_EQ(unpacked.typeSubIndex, PackedTypeSubIndex::Five);
    EXPECT_EQ(unpacked.Value(), -16 * t - 5);
    // Only negative numbers carry a variant, so 2 and 0 have none.
    EXPECT_EQ(PackedType::UnpackTypeSubIndex(2), std::nullopt);
    EXPECT_EQ(PackedType::UnpackTypeSubIndex(0), std::nullopt);

    for (const ItemType type : {ItemType::coins, ItemType::goldbar, ItemType::miniTournamentCup}) {
        // No variant and variant 0 must stay distinct: coins alone packs to 2, coins with 0 to
        // -32. 15 is the highest value that fits.
        for (const std::optional<std::int32_t> sub : {std::optional<std::int32_t>(), std::optional<std::int32_t>(0),
                                                      std::optional<std::int32_t>(7), std::optional<std::int32_t>(15)}) {
            const std::int32_t packed = PackedType::Pack(type, sub);
            EXPECT_EQ(PackedType::UnpackItemType(packed), type);
            EXPECT_EQ(PackedType::UnpackTypeSubIndex(packed), sub);
            EXPECT_EQ(PackedType(type, sub).Value(), packed);
        }
    }
}

TEST(PackedType, LoadedFromDataDerivesSubIndexAndValue) {
    PackedType plain;
    // In the data, -1 stands for no variant, so the value is the plain type number.
    ReadJson(Engine::Json::Parse(R"({"itemType": 3, "typeSubIndex": -1})"), plain);
    EXPECT_EQ(plain.ItemType(), ItemType::energy);
    EXPECT_EQ(plain.TypeSubIndex(), std::nullopt);
    EXPECT_EQ(plain.Value(), 3);

    PackedType variant;
    ReadJson(Engine::Json::Parse(R"({"itemType": 3, "typeSubIndex": 2})"), variant);
    EXPECT_EQ(variant.TypeSubIndex(), 2);
    // Gives -50, the same as packing energy with 2 directly.
    EXPECT_EQ(variant.Value(), -(3 * 16 + 2));

    Engine::Json::Value written = Engine::Json::Value::object();
    WriteJson(written, variant);
    // Only the two source fields are written; the packed value is derived again on loading.
    EXPECT_EQ(Engine::Json::Dump(written), R"({"itemType":3,"typeSubIndex":2})");
}

TEST(PackedType, ComparesByVariantWithinAType) {
    const PackedType plain(ItemType::cards);
    const PackedType zero(ItemType::cards, 0);
    const PackedType three(ItemType::cards, 3);
    EXPECT_EQ(plain.CompareTo(PackedType(ItemType::cards)), 0);
    // A type without a variant sorts before its variant 0, although variant 0 has the smaller
    // packed number.
    EXPECT_EQ(plain.CompareTo(zero), -1);
    EXPECT_EQ(zero.CompareTo(plain), 1);
    EXPECT_LT(zero.CompareTo(three), 0);
    EXPECT_GT(three.CompareTo(zero), 0);
    EXPECT_EQ(three.CompareTo(PackedType(ItemType::cards, 3)), 0);
    // A null counts as smaller than any value.
    EXPECT_EQ(plain.CompareTo(nullptr), 1);
}

TEST(PackedType, SortsTypesByNameNotNumber) {
    // energy 3, coins 2, diamonds 42, bandit 5, goldbar 70, cards 12.
    std::vector<PackedType> types = {PackedType(ItemType::energy), PackedType(ItemType::coins),
                                     PackedType(ItemType::diamonds), PackedType(ItemType::bandit, 1),
                                     PackedType(ItemType::goldbar),  PackedType(ItemType::cards)};
    std::sort(types.begin(), types.end());
    std::vector<ItemType> order;
    for (const auto& t : types) order.push_back(t.ItemType());
    // Sorting by number would begin with coins (2), energy (3) and bandit (5); by name, bandit and
    // cards come first.
    EXPECT_EQ(order, (std::vector<ItemType>{ItemType::bandit, ItemType::cards, ItemType::coins, ItemType::diamonds,
                                            ItemType::energy, ItemType::goldbar}));
    // A common prefix: the shorter name and then the next letter decide.
    EXPECT_LT(PackedType(ItemType::bonusBanditAddCards).CompareTo(PackedType(ItemType::bonusBanditAddDiamonds)), 0);
    EXPECT_LT(PackedType(ItemType::returnReward).CompareTo(PackedType(ItemType::returnRewardSpecial)), 0);
}

}  // namespace
}  // namespace Varko::Core
