#pragma once
// Numbers from the server made into counts: a count never wraps and a fractional number never
// reaches an integer cast it does not fit. A factor, a percent or a tag's number may be anything
// the server's data holds (huge, infinite, not a number), so each such step goes through here.

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace BrisenKovald::Protocol {

/// `value` cut toward zero to a whole `Int`; beyond the type's range it is the nearest bound, and
/// a value that is not a number is 0.
template <typename Int>
[[nodiscard]] inline Int SaturatingWhole(double value) {
    static_assert(std::is_integral_v<Int>);
    if (std::isnan(value)) return 0;
    // Both bounds compared as doubles: the largest 64-bit integer rounds up to 2^63, so a value
    // equal to it is already out of range.
    constexpr double kMin = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double kMax = static_cast<double>(std::numeric_limits<Int>::max());
    if (value <= kMin) return std::numeric_limits<Int>::min();
    if (value >= kMax) return std::numeric_limits<Int>::max();
    return static_cast<Int>(std::trunc(value));
}

/// `value` taken to the nearest whole `Int`, a half going to the even neighbour; beyond the
/// type's range it is the nearest bound, and a value that is not a number is 0.
template <typename Int>
[[nodiscard]] inline Int SaturatingNearestEven(double value) {
    static_assert(std::is_integral_v<Int>);
    if (std::isnan(value)) return 0;
    const double below = std::floor(value);
    const double fraction = value - below;
    double nearest = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) nearest = below + 1.0;
    return SaturatingWhole<Int>(nearest);
}

/// `a × b`, or the bound of the product's sign where it does not fit in 64 bits.
[[nodiscard]] constexpr std::int64_t SaturatingMultiply(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) != (b < 0) ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

/// `a + b`, or the bound it passed where it does not fit in 64 bits.
[[nodiscard]] constexpr std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

}  // namespace BrisenKovald::Protocol
