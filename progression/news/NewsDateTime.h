#pragma once
// Date-times of the news as tick counts (100 ns since 0001-01-01 00:00, UTC).

#include <cstdint>
#include <optional>
#include <string_view>

namespace Varko::News {

struct NewsDateTime final {
    NewsDateTime() = delete;

    /// "YYYY-MM-DD", optionally followed by "T" or a blank and "hh:mm[:ss[.fraction]]", then
    /// optionally "Z" or a "+hh:mm"/"-hh:mm" offset, which is taken back to UTC. Anything else
    /// (or an impossible date) gives nothing.
    [[nodiscard]] static std::optional<std::int64_t> ParseTicks(std::string_view text);
    /// The stored form of a UTC date-time: its ticks with bit 62 set as the UTC mark.
    [[nodiscard]] static std::int64_t PackUtc(std::int64_t ticks) { return ticks | kUtcMark; }
    [[nodiscard]] static std::int64_t UnpackTicks(std::int64_t packed) { return packed & kTicksMask; }

    static constexpr std::int64_t kUtcMark = std::int64_t{1} << 62;
    static constexpr std::int64_t kTicksMask = (std::int64_t{1} << 62) - 1;
};

}  // namespace Varko::News
