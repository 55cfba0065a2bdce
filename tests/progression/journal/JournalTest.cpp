// The journal over the scripted link: the entries' kinds, the stolen amount, the newest-first
// order, the timestamps and events of new entries, and the revenge action.

#include <gtest/gtest.h>

#include "server/items/Item.h"

#include "core/timers/Timestamps.h"
#include "progression/journal/JournalEnemyAspect.h"
#include "progression/journal/JournalEntryAspect.h"
#include "progression/journal/JournalEntryType.h"
#include "progression/journal/JournalList.h"
#include "tests/progression/DailyTestFixture.h"

namespace VarkoTest {
namespace {

using Varko::Journal::EntryTypeOf;
using Varko::Journal::JournalEntryType;

TEST(JournalEntryType, AShieldWinsOverWhatWasStolenAndAStolenAmountMakesARaid) {
    // A shot result of 1 or 2 decides the type even when something was stolen. With 0 the stolen
    // flag chooses between Raid and Attack, and the unlisted 7 falls back to Attack.
    const struct {
        std::int32_t shotResult;
        bool stolen;
        JournalEntryType type;
    } cases[] = {{1, true, JournalEntryType::Defence},  {1, false, JournalEntryType::Defence},
                 {2, true, JournalEntryType::LocationShield}, {0, true, JournalEntryType::Raid},
                 {0, false, JournalEntryType::Attack}, {7, false, JournalEntryType::Attack}};
    for (const auto& c : cases) EXPECT_EQ(EntryTypeOf(c.shotResult, c.stolen), c.type) << c.shotResult << " " << c.stolen;
}

class JournalTest : public DailyTest {
protected:
    // The handlers are attached before Start, so the counters also take in whatever the start
    // itself raises.
    JournalTest() {
        journal.EvEntriesUpdated.Subscribe([this] { ++entryEvents; });
        journal.EvUpdated.Subscribe([this] { ++journalEvents; });
        timestamps.changed().Subscribe([this](std::int64_t key) { stamped.push_back(key); });
        Start({TypeDescriptor(ItemType::journalDispatcher, ItemClass::journal), TypeDescriptor(ItemType::journalEntry, ItemClass::journalEntry),
               TypeDescriptor(ItemType::journalEnemy, ItemClass::journalEnemy)});
    }

    // An absent optional writes no field at all, which differs from sending 0: without
    // "stolenType" the journal has to fall back to its default type. The time goes into num4, the
    // value that the order of entries is checked against.
    void SendEntry(std::int32_t id, std::int64_t time, std::int32_t shot, std::optional<std::int32_t> stolen,
                   std::optional<std::int32_t> stolenType = std::nullopt) {
        Send([&](ItemList& list) {
            auto& entry = Record(list, id, ItemType::journalEntry);
            entry.set_num2(shot);
            entry.set_num3(1000 + id);
            entry.set_num4(time);
            if (stolen) NamedInt(entry, "stolen", *stolen);
            if (stolenType) NamedInt(entry, "stolenType", *stolenType);
        });
    }

    // Declared above the journal because the journal's initialiser takes it; members are built in
    // the order of declaration.
    Varko::Core::Timestamps timestamps{client.TimeContext()};
    Varko::Journal::JournalList journal{client, timestamps};
    int entryEvents = 0;
    int journalEvents = 0;
    std::vector<std::int64_t> stamped;
};

// The times 5000, 9000 and 7000 belong to ids 1, 2 and 3, so newest first reads 2, 3, 1. That
// matches neither the order of arrival nor its reverse, so a list that skipped sorting would fail.
TEST_F(JournalTest, EntriesReadNewestFirstWithTheirTimestampsAndStolenAmounts) {
    SendEntry(1, 5'000, 0, 15);
    EXPECT_EQ(entryEvents, 1) << "a new entry raises its event at its first update only";
    // The key is made from a fixed prefix and the item id, which ties the timestamp to one entry.
    EXPECT_EQ(stamped, std::vector<std::int64_t>{timestamps.GetKey("JournalEntryAspect_1")});
    SendEntry(2, 9'000, 1, 3, static_cast<std::int32_t>(ItemType::diamonds));
    SendEntry(3, 7'000, 0, std::nullopt);
    const auto& entries = journal.Entries();
    ASSERT_EQ(entries.size(), 3U);
    EXPECT_EQ(entries[0]->Item().Id(), 2);
    EXPECT_EQ(entries[1]->Item().Id(), 3);
    EXPECT_EQ(entries[2]->Item().Id(), 1);
    EXPECT_EQ(entries[2]->Stolen(), 15'000) << "no stolen type: coins, scaled by their nominal";
    EXPECT_EQ(entries[1]->Stolen(), 0);
    EXPECT_TRUE(entries[0]->Shield());

    // Removal raises the timestamps' change event again with the same key, so the key of entry 1
    // is appended a second time and ends up last.
    Send([](ItemList& list) { list.add_deleted(1); });
    EXPECT_EQ(stamped.back(), timestamps.GetKey("JournalEntryAspect_1")) << "its timestamp is unset";
    EXPECT_EQ(journal.Entries().size(), 2U);
}

TEST_F(JournalTest, TheJournalItemCountsUnreadEntriesAndReadingIsSentToIt) {
    // Without a journal item the count reads 0 and marking as read is harmless.
    EXPECT_EQ(journal.NewEntries(), 0);
    journal.MarkNewEntriesRead();
    EXPECT_TRUE(SentActions().empty()) << "no journal item, nothing sent";
    Send([](ItemList& list) { Record(list, 50, ItemType::journalDispatcher).set_num1(3); });
    EXPECT_EQ(journal.NewEntries(), 3);
    EXPECT_EQ(journalEvents, 1);
    journal.MarkNewEntriesRead();
    // The action is addressed to the journal item, 50, and not to any entry.
    EXPECT_EQ(SentActions(), (std::vector<SentAction>{{50, 5, 0}}));
}

TEST_F(JournalTest, AnEnemyIsRevengedWithActivate) {
    Send([](ItemList& list) {
        auto& enemy = Record(list, 60, ItemType::journalEnemy);
        // The shield is read from the record's bit, and the revenge action below goes to the
        // enemy's own item id, 60, not to the 77 stored here.
        enemy.set_num3(77);
        enemy.set_bit(true);
    });
    ASSERT_EQ(journal.Enemies().size(), 1U);
    EXPECT_TRUE(journal.Enemies()[0]->Shield());
    journal.Enemies()[0]->Revenge();
    EXPECT_EQ(SentActions(), (std::vector<SentAction>{{60, 2, 0}}));
}

}  // namespace
}  // namespace VarkoTest
