/*
 * Turns one item record into typed values. Named entries are found by a linear scan of the
 * record's num, long and flag lists, and amounts are built on top of the num lookup. The
 * ItemFixedFields readers instead copy the record's numbered fields by position. Nothing is cached
 * between calls.
 */
#include "server/protocol/ItemRecordReader.h"

#include <string>

#include "core/items.pb.h"
#include "engine/Log.h"

namespace BrisenKovald::Protocol {

int32_t ItemRecordReader::GetNum(const MsgItems::Item& item, std::string_view id, int32_t defaultValue) {
    for (const auto& entry : item.num()) {
        if (entry.id() == id) {
            return entry.value();
        }
    }
    return defaultValue;
}

int64_t ItemRecordReader::GetLong(const MsgItems::Item& item, std::string_view id, int64_t defaultValue) {
    for (const auto& entry : item.long_()) {
        if (entry.id() == id) {
            return entry.value();
        }
    }
    return defaultValue;
}

// A missing flag and one stored as false both give false here; HasFlag tells them apart.
bool ItemRecordReader::GetFlag(const MsgItems::Item& item, std::string_view id) {
    for (const auto& entry : item.flag()) {
        if (entry.id() == id) {
            return entry.value();
        }
    }
    return false;
}

// Tests presence only, so an entry stored as false still gives true.
bool ItemRecordReader::HasFlag(const MsgItems::Item& item, std::string_view id) {
    for (const auto& entry : item.flag()) {
        if (entry.id() == id) {
            return true;
        }
    }
    return false;
}

RawAmount ItemRecordReader::GetAmount(const MsgItems::Item& item, std::string_view typeId, std::string_view numId) {
    return {GetNum(item, typeId, 0), GetNum(item, numId, 0)};
}

std::vector<RawAmount> ItemRecordReader::GetAmountList(const MsgItems::Item& item, std::string_view typePrefix,
                                                       std::string_view numPrefix) {
    std::vector<RawAmount> amounts;
    for (int i = 0; i < 5; ++i) {
        const std::string index = std::to_string(i);
        const RawAmount amount =
            GetAmount(item, std::string(typePrefix) + index, std::string(numPrefix) + index);
        // Stops rather than skips: with pairs 0, 1 and 3 set, the result holds two amounts and
        // pair 3 is not read. Absent names read 0, which ends a shorter list.
        if (!amount.IsSet()) {
            break;
        }
        amounts.push_back(amount);
    }
    return amounts;
}

// Returns a reference, so the result must not outlive the Initial it came from.
const MsgItems::ItemList& ItemRecordReader::ItemsOf(const MsgItems::Initial& initial) {
    if (!initial.has_items()) {
        Engine::Log::Warning("[ItemRecordReader] Initial without an item list, read as empty");
    }
    return initial.items(); // the shared empty list when absent
}

namespace ItemFixedFields {

// These readers fill their structs by position, so reordering struct members would silently swap
// values. The same field also differs by kind of item: num1 is current energy here but a location
// id in ReadFieldItem. The caller must pick the reader that fits the item.
Energy ReadEnergy(const MsgItems::Item& item) { return {item.num1(), item.num2()}; }
Coins ReadCoins(const MsgItems::Item& item) { return {item.num3()}; }
Level ReadLevel(const MsgItems::Item& item) { return {item.num1(), item.num2(), item.num3(), item.num4()}; }
Bandit ReadBandit(const MsgItems::Item& item) { return {item.num1(), item.num2()}; }
Bonus ReadBonus(const MsgItems::Item& item) { return {item.num1(), item.num2(), item.bit()}; }
FieldItem ReadFieldItem(const MsgItems::Item& item) { return {item.num1(), item.num2()}; }
ActionAttack ReadActionAttack(const MsgItems::Item& item) { return {item.num3(), item.num4(), item.bit()}; }
JournalEntry ReadJournalEntry(const MsgItems::Item& item) {
    return {item.num1(), item.num2(), item.num3(), item.num4()};
}
Tournament ReadTournament(const MsgItems::Item& item) { return {item.num1(), item.num2()}; }
// The reference points into the item, so copy the string if it must outlive it.
const std::string& ReadRewardBoxStyle(const MsgItems::Item& item) { return item.name(); }

} // namespace ItemFixedFields

} // namespace BrisenKovald::Protocol
