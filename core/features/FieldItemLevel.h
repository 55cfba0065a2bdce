#pragma once
// A building's level.

#include <compare>
#include <cstdint>
#include <functional>

namespace Varko::Locations {

/// A building level; 0 means nothing is built yet. A plain 32-bit value, made from an int.
struct FieldItemLevel {
    std::int32_t value = 0;

    constexpr FieldItemLevel() = default;
    // Implicit on purpose: levels travel as plain ints everywhere.
    constexpr FieldItemLevel(std::int32_t level) : value(level) {}  // NOLINT(google-explicit-constructor)

    [[nodiscard]] constexpr std::int32_t ToInt() const { return value; }

    friend constexpr auto operator<=>(FieldItemLevel, FieldItemLevel) = default;
};

}  // namespace Varko::Locations

template <>
struct std::hash<Varko::Locations::FieldItemLevel> {
    std::size_t operator()(Varko::Locations::FieldItemLevel l) const noexcept { return std::hash<std::int32_t>()(l.value); }
};
