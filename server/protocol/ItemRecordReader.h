#pragma once

// Reading the server's item records (MsgItems.Item): named values by name, amount pairs kept in
// named values, and the fixed fields as the item classes read them.
//
// Named values: the first entry whose id equals the name (ordinal, case-sensitive) wins; a name
// that is absent gives the caller's default (false for flags). An entry present with value 0 is
// found and gives 0: proto3 simply does not write its value field.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "server/protocol/RawAmount.h"

namespace com::brisenkovald::core::protocol::MsgItems {
class Item;
class ItemList;
class Initial;
} // namespace com::brisenkovald::core::protocol::MsgItems

namespace BrisenKovald::Protocol {

namespace MsgItems = com::brisenkovald::core::protocol::MsgItems;

class ItemRecordReader final {
public:
    ItemRecordReader() = delete;

    [[nodiscard]] static int32_t GetNum(const MsgItems::Item& item, std::string_view id, int32_t defaultValue);
    [[nodiscard]] static int64_t GetLong(const MsgItems::Item& item, std::string_view id, int64_t defaultValue);
    [[nodiscard]] static bool GetFlag(const MsgItems::Item& item, std::string_view id);
    [[nodiscard]] static bool HasFlag(const MsgItems::Item& item, std::string_view id);

    /// The amount kept in two named values ("priceType" and "priceNum"); absent names read 0.
    [[nodiscard]] static RawAmount GetAmount(const MsgItems::Item& item, std::string_view typeId, std::string_view numId);

    /// Up to five amounts "rewardType0"/"rewardNum0" ... "rewardType4"/"rewardNum4", ending at the
    /// first pair whose type or count is 0.
    [[nodiscard]] static std::vector<RawAmount> GetAmountList(const MsgItems::Item& item, std::string_view typePrefix,
                                                              std::string_view numPrefix);

    /// The item list of an Initial; an Initial without one reads as an empty list (with a warning).
    [[nodiscard]] static const MsgItems::ItemList& ItemsOf(const MsgItems::Initial& initial);
};

/// The fixed fields of an item record as the item classes read them.
namespace ItemFixedFields {

struct Energy { int32_t current = 0; int32_t maximum = 0; };
struct Coins { int64_t countInThousands = 0; };
struct Level { int32_t current = 0; int32_t committed = 0; int64_t scores = 0; int64_t nextLevelScores = 0; };
struct Bandit { int32_t maxBet = 0; int32_t lastBet = 0; };
struct Bonus { int32_t bonusType = 0; int32_t factorOrFeatures = 0; bool isNew = false; };
struct FieldItem { int32_t locationId = 0; int32_t level = 0; };
struct ActionAttack { int64_t targetUserId = 0; int64_t randomTargetUserId = 0; bool friendTarget = false; };
struct JournalEntry { int32_t locationId = 0; int32_t shotResult = 0; int64_t aggressorUserId = 0; int64_t time = 0; };
struct Tournament { int32_t score = 0; int32_t rank = 0; };

[[nodiscard]] Energy ReadEnergy(const MsgItems::Item& item);
[[nodiscard]] Coins ReadCoins(const MsgItems::Item& item);
[[nodiscard]] Level ReadLevel(const MsgItems::Item& item);
[[nodiscard]] Bandit ReadBandit(const MsgItems::Item& item);
[[nodiscard]] Bonus ReadBonus(const MsgItems::Item& item);
[[nodiscard]] FieldItem ReadFieldItem(const MsgItems::Item& item);
[[nodiscard]] ActionAttack ReadActionAttack(const MsgItems::Item& item);
[[nodiscard]] JournalEntry ReadJournalEntry(const MsgItems::Item& item);
[[nodiscard]] Tournament ReadTournament(const MsgItems::Item& item);
/// The style name of a reward box.
[[nodiscard]] const std::string& ReadRewardBoxStyle(const MsgItems::Item& item);

} // namespace ItemFixedFields

} // namespace BrisenKovald::Protocol
