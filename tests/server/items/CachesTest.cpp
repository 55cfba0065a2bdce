/*
 * Exercises the caches that decode values out of an Item once and then serve the stored result.
 * Each cache starts dirty, is filled by its first read and ignores whatever is passed in later
 * until Invalidate is called. The cases therefore pair a read with a changed or different source,
 * then invalidate and read again. The rest pin the decoding: named type and count pairs, packed
 * integers, and slices of a number list that mix items and bonuses.
 */
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "server/items/Item.h"
#include "server/items/ItemOrBonusCache.h"
#include "server/items/ItemRewardCache.h"
#include "server/items/ItemUnitCache.h"
#include "server/items/ItemUnitCacheOrNull.h"
#include "server/items/ItemUnitListCache.h"
#include "server/items/RewardCache.h"
#include "server/items/ValueCache.h"
#include "tests/server/items/ItemFixtures.h"

namespace BrisenKovald::Server {
namespace {

using namespace Fixtures;
using Enums::ItemType;

// Takes the record by value and returns the extended copy, so a MakeRecord result can be passed
// straight in. Entries are appended in the given order, without a check for repeated ids.
Items::Item WithNums(Items::Item record, std::initializer_list<std::pair<const char*, std::int32_t>> values) {
    for (const auto& [id, value] : values) {
        auto* entry = record.add_num();
        entry->set_id(id);
        entry->set_value(value);
    }
    return record;
}

TEST(ValueCache, ReadsOnceUntilInvalidated) {
    int reads = 0;
    // The counter sits inside the reader, so it tells a stored answer from a fresh read even when
    // both give the same number.
    ValueCache<std::int32_t> cache([&reads](const Item& item) {
        ++reads;
        return item.Num1();
    });
    auto record = MakeRecord(1, 2);
    record.set_num1(10);
    Item item(1, record, nullptr);
    EXPECT_EQ(cache.ToString(), "Dirty");

    EXPECT_EQ(cache.Get(item), 10);
    EXPECT_EQ(cache.Get(item), 10);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(cache.ToString(), "10");

    // The item changes: the cache keeps its value until the owner invalidates it.
    record.set_num1(20);
    item.Update(record);
    EXPECT_EQ(cache.Get(item), 10);
    cache.Invalidate();
    EXPECT_EQ(cache.ToString(), "Dirty");
    EXPECT_EQ(cache.Get(item), 20);
    EXPECT_EQ(reads, 2);

    // A filled cache does not look at another item.
    auto other = MakeRecord(2, 2);
    other.set_num1(99);
    // Neither the new item's id nor its 99 matters here: the cache has no key, so one cache must
    // serve one item.
    EXPECT_EQ(cache.Get(Item(1, other, nullptr)), 20);
}

TEST(ValueCache, TextOfMissingObjectIsEmpty) {
    ValueCache<std::shared_ptr<int>> cache([](const Item&) { return std::shared_ptr<int>(); });
    Item item(1, MakeRecord(1, 2), nullptr);
    (void)cache.Get(item);
    // A null result still counts as filled: the text is "Empty", not "Dirty".
    EXPECT_EQ(cache.ToString(), "Empty");
}

TEST(ItemUnitCache, ReadsTwoNamedValuesScaledByNominal) {
    // Type 2 is coins, whose nominal is 1000, so the count 4 becomes 4000.
    const Item item(1, WithNums(MakeRecord(1, 7), {{"rewardType", 2}, {"rewardNum", 4}}), nullptr);
    ItemUnitCache cache("rewardType", "rewardNum");
    EXPECT_EQ(cache.Get(item).Num(), 4000);
    EXPECT_EQ(cache.Get(item).ItemType(), ItemType::coins);
    EXPECT_EQ(cache.ToString(), "(coins, 4000)");

    // With neither value present, ItemUnitCache answers with an empty unit, while
    // ItemUnitCacheOrNull answers with nullopt.
    const Item bare(1, MakeRecord(1, 7), nullptr);
    ItemUnitCache emptyCache("rewardType", "rewardNum");
    EXPECT_TRUE(emptyCache.Get(bare).IsEmpty());
    ItemUnitCacheOrNull orNull("rewardType", "rewardNum");
    EXPECT_EQ(orNull.Get(bare), std::nullopt);
    EXPECT_EQ(orNull.ToString(), "Empty");
    ItemUnitCacheOrNull filled("rewardType", "rewardNum");
    ASSERT_TRUE(filled.Get(item).has_value());
    EXPECT_EQ(filled.Get(item)->Num(), 4000);
}

TEST(ItemRewardCache, DecodesPackedValues) {
    // 0x89000C2D is above the largest int32 and is stored as a negative number; the decoder has to
    // work on its bits, not its sign.
    const Item item(1, WithNums(MakeRecord(1, 7), {{"reward", 0x00080001}, {"prize", static_cast<std::int32_t>(0x89000C2D)}}),
                    nullptr);
    ItemRewardCache unit("reward");
    EXPECT_EQ(unit.Get(item).Num(), 1000);
    ItemOrBonusCache prize("prize");
    EXPECT_TRUE(prize.Get(item).IsBonus());
    EXPECT_EQ(prize.ToString(), "Bonus(Premium@1080h)");
}

TEST(ItemUnitListCache, StopsAtFirstIncompletePair) {
    // Pair 1 has a count of 0, which ends the scan, so the complete pair 2 behind it is not
    // reached. Only pair 0 counts: 5 coins at a nominal of 1000 make 5000.
    const Item item(1,
                    WithNums(MakeRecord(1, 7), {{"type0", 2}, {"count0", 5}, {"type1", 3}, {"count1", 0},
                                                {"type2", 4}, {"count2", 7}}),
                    nullptr);
    ItemUnitListCache cache("type", "count");
    // The keys are the prefix followed by an index that starts at 0.
    EXPECT_EQ(cache.TypeKeys[4], "type4");
    EXPECT_EQ(cache.NumKeys[0], "count0");
    EXPECT_EQ(cache.ToString(), "Cache is dirty");
    const auto& rewards = cache.Rewards(item);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].Num(), 5000);
    EXPECT_EQ(cache.ToString(), "Cache has 1 rewards");
    EXPECT_EQ(cache.ReportRewards(item), "[(coins, 5000)]");

    const Item other(1, WithNums(MakeRecord(1, 7), {{"type0", 3}, {"count0", 9}, {"type1", 4}, {"count1", 1}}), nullptr);
    EXPECT_EQ(cache.Rewards(other).size(), 1u);  // kept until invalidated
    cache.Invalidate();
    // Energy and stars have a nominal of 1 here, so their counts come out unscaled.
    EXPECT_EQ(cache.ReportRewards(other), "[(energy, 9), (stars, 1)]");
    cache.Invalidate();
    EXPECT_EQ(cache.ReportRewards(Item(1, MakeRecord(1, 7), nullptr)), "[Empty]");
}

TEST(RewardCache, DecodesTheRequestedSlice) {
    // By index: coins, energy, a bonus, an empty unit and stars.
    const std::vector<std::int32_t> nums = {0x00080001, 0x000C0002, static_cast<std::int32_t>(0x89000C2D), 0,
                                            0x00100003};
    struct Case {
        // A length of 0 or less means up to the end of the list, and a slice reaching past the end
        // is cut there: start 4 with length 3 yields one value out of five. In each row rewards
        // equals items plus bonuses.
        std::int32_t start;
        std::int32_t length;
        std::size_t rewards;
        std::size_t items;
        std::size_t bonuses;
    };
    const Case cases[] = {
        {2, 0, 3, 2, 1},  // values 2 to 4; the packed 0 adds an empty unit
        {1, 2, 2, 1, 1},  // values 1 and 2
        {4, 3, 1, 1, 0},  // value 4 only
        {5, 0, 0, 0, 0},  // at the end
        {9, 2, 0, 0, 0},  // beyond the end
        {0, -1, 5, 4, 1}, // the whole list
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.start << " length " << c.length);
        // Every case needs a fresh cache, since a filled one would return the previous slice
        // whatever start and length are passed.
        RewardCache cache;
        EXPECT_EQ(cache.Rewards(nums, c.start, c.length).size(), c.rewards);
        EXPECT_EQ(cache.Items(nums, c.start, c.length).size(), c.items);
        EXPECT_EQ(cache.Bonuses(nums, c.start, c.length).size(), c.bonuses);
    }

    RewardCache cache;
    const auto& slice = cache.Rewards(nums, 2, 0);
    EXPECT_TRUE(slice[0].IsBonus());
    EXPECT_TRUE(slice[1].IsEmpty());
    // Items leaves out the bonus, so its indexes shift against Rewards: items[0] is the empty unit
    // at slice[1], and items[1] is the stars at slice[2].
    const auto& items = cache.Items(nums, 2, 0);
    EXPECT_TRUE(items[0].IsEmpty());
    EXPECT_EQ(items[1].ItemType(), ItemType::stars);
    EXPECT_EQ(items[1].Num(), 3);
}

TEST(RewardCache, KeepsListsUntilInvalidated) {
    const std::vector<std::int32_t> nums = {0x00080001, static_cast<std::int32_t>(0x89000C2D)};
    RewardCache cache;
    EXPECT_EQ(cache.ToString(), "Cache is dirty");
    EXPECT_EQ(cache.ReportRewards(nums, 0, 0), "[Item(coins, 1000), Bonus(Premium@1080h)]");
    EXPECT_EQ(cache.ToString(), "Cache has 2 rewards");
    // The empty list is not looked at, because the cache still holds the two rewards from the call
    // before.
    EXPECT_EQ(cache.Rewards(std::vector<std::int32_t>{}, 0, 0).size(), 2u);
    cache.Invalidate();
    EXPECT_EQ(cache.ReportRewards(std::vector<std::int32_t>{}, 0, 0), "[Empty]");

    // Straight from an item's number list.
    auto record = MakeRecord(1, 7);
    record.add_nums(0x000C0002);
    const Item item(1, record, nullptr);
    // Without this the list filled from the empty vector above would still be served, with no
    // items in it.
    cache.Invalidate();
    ASSERT_EQ(cache.Items(item.GetNums(), 0, 0).size(), 1u);
    EXPECT_EQ(cache.Items(item.GetNums(), 0, 0)[0].ItemType(), ItemType::energy);
}

}  // namespace
}  // namespace BrisenKovald::Server
