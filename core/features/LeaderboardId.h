#pragma once
// The id of a leaderboard as the server numbers it.

#include <cstdint>

namespace Varko::Features {

/// A board: its type in the top 8 bits of `Packed`, a sub-index in the low 24 bits. Compared by
/// value.
struct LeaderboardId {
    std::int32_t Packed = 0;

    [[nodiscard]] constexpr std::uint32_t Type() const { return static_cast<std::uint32_t>(Packed) >> 24U; }
    [[nodiscard]] constexpr std::int32_t SubIndex() const { return Packed & 0x00FFFFFF; }
    [[nodiscard]] constexpr bool HasSubIndex() const { return SubIndex() != 0; }

    friend constexpr bool operator==(LeaderboardId a, LeaderboardId b) { return a.Packed == b.Packed; }
};

}  // namespace Varko::Features
