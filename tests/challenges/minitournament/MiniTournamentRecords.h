#pragma once
// The mini-tournament's and its finished cups' item records as the server sends them.

#include <cstdint>
#include <string>

#include "core/items.pb.h"
#include "server/protocol/Enums.h"
#include "tests/support/client/ItemDescriptors.h"

namespace VarkoTest::MiniTournamentRecords {

inline constexpr std::int32_t kCoins = static_cast<std::int32_t>(BrisenKovald::Enums::ItemType::coins);

/// The running mini-tournament (item 9) of `style` with the player's `score`; 5 tokens show the
/// standings; `flags` bit 0 is the intro seen; `reward` a progress reward ready to collect.
inline void Mini(com::brisenkovald::core::protocol::MsgItems::ItemList& list, std::int32_t score, const std::string& style = "gold",
                 std::int32_t flags = 0, bool reward = false) {
    auto& record = Record(list, 9, BrisenKovald::Enums::ItemType::miniTournamentStarter);
    record.set_name(style);
    record.set_num1(score);
    record.set_bit(reward);
    NamedInt(record, "min", 5);
    NamedInt(record, "flags", flags);
    NamedLong(record, "timeTo", 5'000'000);
    NamedLong(record, "duration", 3'600'000);
}

/// A finished cup of `style`: the player at `rank` (from 0) beside one rival (user 100, 20
/// tokens), `topSize` places rewarded, a prize of 3 coins.
inline void Cup(com::brisenkovald::core::protocol::MsgItems::ItemList& list, std::int32_t id, const std::string& style, std::int32_t rank,
                std::int32_t topSize) {
    auto& record = Record(list, id, BrisenKovald::Enums::ItemType::miniTournamentCup);
    record.set_name(style);
    record.set_num1(rank);
    record.set_num2(12);
    NamedInt(record, "placeRewardsNum", topSize);
    NamedLong(record, "id0", 100);
    NamedInt(record, "s0", 20);
    record.add_nums((kCoins << 18) | 3);
}

}  // namespace VarkoTest::MiniTournamentRecords
