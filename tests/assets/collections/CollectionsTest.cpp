/*
 * Checks lookup, ordering and caching of the asset collections with small in-memory rows. The
 * tests assign items directly, then go through the lookup methods, so index building and sorting
 * show from outside through IndexRebuilds() and IsSorted(). The row types supply the id that
 * lookups use and the CompareTo that gives the order. The last tests cover a cache filled by a
 * getter and a list whose data may be absent.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "assets/collections/Dictionary.h"
#include "assets/collections/ListAssetBase.h"
#include "assets/collections/ObjectCache.h"
#include "assets/collections/SortedList.h"

namespace {

using namespace Varko::Framework;

struct TextRow : IOwnerId<std::string> {
    TextRow() = default;
    TextRow(std::string i, std::string v) : id(std::move(i)), value(std::move(v)) {}
    const std::string& Id() const override { return id; }
    void SetId(std::string newId) override { id = std::move(newId); }
    int CompareTo(const TextRow& other) const { return id.compare(other.id); }
    std::string id;
    std::string value;
};

struct IntRow : IOwnerId<int> {
    IntRow() = default;
    explicit IntRow(int i) : id(i) {}
    const int& Id() const override { return id; }
    void SetId(int newId) override { id = newId; }
    // Comparing instead of subtracting keeps the sign right for ids far apart, where a difference
    // could overflow int.
    int CompareTo(const IntRow& other) const { return id < other.id ? -1 : (id > other.id ? 1 : 0); }
    int id = 0;
};

TEST(CollectionsDictionary, FirstRowOfAnIdWinsAndRepeatedIdsRebuildEachLookup) {
    Collections::Dictionary<std::string, TextRow> table;
    table.items = {std::make_shared<TextRow>("x", "A"), std::make_shared<TextRow>("x", "B"),
                   std::make_shared<TextRow>("y", "C")};
    table.OnAfterDeserialize();
    ASSERT_NE(table.FindItem("x"), nullptr);
    EXPECT_EQ(table.FindItem("x")->value, "A");
    EXPECT_EQ(table.FindItem("y")->value, "C");
    EXPECT_EQ(table.FindItem("z"), nullptr);
    TextRow* row = nullptr;
    EXPECT_FALSE(table.TryGetItem("z", row));
    EXPECT_EQ(row, nullptr);
    // Two index entries for three rows: every lookup rebuilds.
    EXPECT_EQ(table.IndexRebuilds(), 6U);  // the load and each of the five lookups
}

TEST(CollectionsDictionary, DistinctRowsBuildTheIndexOnceAndMissingRowsAreSkipped) {
    Collections::Dictionary<int, IntRow> table;
    table.items = {std::make_shared<IntRow>(3), std::make_shared<IntRow>(1)};
    table.OnAfterDeserialize();
    EXPECT_TRUE(table.ContainsId(1));
    EXPECT_TRUE(table.ContainsId(3));
    EXPECT_FALSE(table.ContainsId(2));
    EXPECT_EQ(table.IndexRebuilds(), 1U);

    // A null row has no id to read, so the next lookup has to pass over it and still find 3.
    table.items.push_back(nullptr);
    EXPECT_TRUE(table.ContainsId(3));
    table.Sort();
    EXPECT_EQ(table[0], nullptr);  // a missing row sorts first
    EXPECT_EQ(table[1]->id, 1);
}

TEST(CollectionsList, FindByIndexOutsideTheRowsGivesNone) {
    Collections::Dictionary<int, IntRow> table;
    auto row = std::make_shared<IntRow>(7);
    table.items = {row};
    EXPECT_EQ(table.FindByIndex(-1), nullptr);
    EXPECT_EQ(table.FindByIndex(1), nullptr);
    EXPECT_EQ(table.FindByIndex(0), row.get());
    EXPECT_EQ(table.IndexOf(row), 0);
    // A second object with the same id 7 is not found: IndexOf goes by identity, not by id.
    EXPECT_EQ(table.IndexOf(std::make_shared<IntRow>(7)), -1);
    // The same index 1 that FindByIndex answers with null makes operator[] throw.
    EXPECT_THROW((void)table[1], std::out_of_range);
}

TEST(CollectionsSortedList, SortsOnFirstSearchAndFindsByBinarySearch) {
    Collections::SortedList<int, IntRow> table;
    table.items = {std::make_shared<IntRow>(5), std::make_shared<IntRow>(1), std::make_shared<IntRow>(3)};
    EXPECT_FALSE(table.IsSorted());
    ASSERT_NE(table.FindItem(3), nullptr);
    EXPECT_EQ(table.FindItem(3)->id, 3);
    EXPECT_TRUE(table.IsSorted());
    EXPECT_EQ(table[0]->id, 1);
    // 2 falls in the gap between 1 and 3, and 6 lies past the last id, so a miss is tried both
    // inside and beyond the range.
    EXPECT_EQ(table.FindItem(2), nullptr);
    EXPECT_FALSE(table.ContainsId(6));
}

TEST(ObjectCache, CallsTheGetterOnceUntilInvalidated) {
    int calls = 0;
    ObjectCache<int, int> cache([&](const int& source) {
        ++calls;
        if (source < 0) throw std::runtime_error("bad");
        return source * 2;
    });
    EXPECT_EQ(cache.Get(2), 4);
    // The argument counts only while the cache is stale: 5 would give 10, yet the stored 4 comes
    // back.
    EXPECT_EQ(cache.Get(5), 4);
    EXPECT_EQ(calls, 1);
    cache.Invalidate();
    EXPECT_EQ(cache.Get(5), 10);
    EXPECT_EQ(calls, 2);
    // A failing getter keeps the old value, no longer stale.
    cache.Invalidate();
    EXPECT_THROW(cache.Get(-1), std::runtime_error);
    // A fresh call would give 14; 10 is the value stored before the throw.
    EXPECT_EQ(cache.Get(7), 10);
}

TEST(ListAssetBase, SortsPresentDataOnly) {
    ListAssetBase<int> list;
    list.Sort();
    // Sorting absent data does not create an empty vector.
    EXPECT_FALSE(list.data.has_value());
    list.data = std::vector<int>{3, 1, 2};
    list.Sort();
    EXPECT_EQ(*list.data, (std::vector<int>{1, 2, 3}));
}

}  // namespace
