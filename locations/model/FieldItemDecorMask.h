#pragma once
// Which decorations of a building's current level are built.

#include <compare>
#include <cstdint>
#include <functional>

namespace Varko::Locations {

/// Bit i set: decoration i is built. A plain 32-bit value.
struct FieldItemDecorMask {
    std::int32_t value = 0;

    /// Bits 0 … n−1: 0 or less gives 0, 32 or more every bit.
    [[nodiscard]] static FieldItemDecorMask Generate(std::int32_t decorations);
    [[nodiscard]] constexpr bool IsEmpty() const { return value == 0; }

    friend constexpr auto operator<=>(FieldItemDecorMask, FieldItemDecorMask) = default;
};

}  // namespace Varko::Locations

template <>
struct std::hash<Varko::Locations::FieldItemDecorMask> {
    std::size_t operator()(Varko::Locations::FieldItemDecorMask m) const noexcept {
        return std::hash<std::int32_t>()(m.value);
    }
};
