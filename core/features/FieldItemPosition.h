#pragma once
// The slot of a building on its location's field (shared by every screen that shows a field and the field assets).

#include <compare>
#include <cstdint>
#include <functional>
#include <string>

namespace Varko::Locations {

/// A 1-based slot number (the server sends the 0-based index). Shared by the build, attack, raid
/// and challenge fields; also a component of the entity world, so it stays a plain 32-bit value.
struct FieldItemPosition {
    std::int32_t value = 0;

    static const FieldItemPosition Zero;
    static const FieldItemPosition One;
    static const FieldItemPosition First;

    [[nodiscard]] static constexpr FieldItemPosition FromIndex(std::int32_t index) { return {index + 1}; }
    [[nodiscard]] constexpr std::int32_t Index() const { return value - 1; }
    [[nodiscard]] constexpr int CompareTo(FieldItemPosition other) const {
        return value < other.value ? -1 : (value > other.value ? 1 : 0);
    }
    /// "#" and the value.
    [[nodiscard]] std::string ToString() const { return "#" + std::to_string(value); }

    friend constexpr auto operator<=>(FieldItemPosition, FieldItemPosition) = default;
};

inline constexpr FieldItemPosition FieldItemPosition::Zero{0};
inline constexpr FieldItemPosition FieldItemPosition::One{1};
inline constexpr FieldItemPosition FieldItemPosition::First = FieldItemPosition::One;

}  // namespace Varko::Locations

template <>
struct std::hash<Varko::Locations::FieldItemPosition> {
    std::size_t operator()(Varko::Locations::FieldItemPosition p) const noexcept { return std::hash<std::int32_t>()(p.value); }
};
