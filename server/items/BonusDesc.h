#pragma once
// A timed bonus: its type, how long it runs and by what factor.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/protocol/Enums.h"

namespace BrisenKovald::Server {

/// A timed bonus (type, duration in seconds, factor).
///
/// A factor of 0 or less, from any source, becomes 1.
///
/// Packed 32-bit value (any value below −2^30: bit 31 set, bit 30 clear):
///   bits 0–9   duration amount d (0–1023)
///   bits 10–11 duration unit: 0 s, 1 min, 2 h, 3 days
///   bits 12–21 factor mantissa f (0–1023)
///   bits 22–23 factor scale: 0 f/100, 1 f/10, 2 f, 3 f×10
///   bits 24–29 bonus type (0–63)
/// The client only decodes these values.
///
/// Tag text, as configuration messages carry it: type name (any letter case) or number, then
/// optionally "@" and an interval ("45d", "2h30m", "5400s"; a last number without unit counts as
/// milliseconds) and ":" and a factor ("1.5"), the two in either order: "Premium@45d",
/// "BanditCoinsFactor@2h30m:1.5".
class BonusDesc final {
public:
    BonusDesc(Enums::BonusType type, std::int32_t duration, float factor);

    /// Decodes a packed bonus value (the caller has checked that it is one).
    [[nodiscard]] static BonusDesc Unpack(std::int32_t bits);
    /// Parses a bonus tag: true and the bonus, or false and nothing when it names no bonus type.
    [[nodiscard]] static bool TryParseFromTag(std::string_view tag, std::optional<BonusDesc>& value);
    /// The interval part of a tag, in seconds (32-bit arithmetic).
    [[nodiscard]] static std::int32_t parseTimeIntervalToSeconds(std::string_view text);

    [[nodiscard]] Enums::BonusType Type() const { return m_type; }
    /// Seconds.
    [[nodiscard]] std::int32_t Duration() const { return m_duration; }
    [[nodiscard]] float Factor() const { return m_factor; }

    /// The tag text: "Premium@1080h", "BanditCoinsFactor@2h1800s:1.5". Parsing it gives the bonus back.
    [[nodiscard]] std::string ToString() const;

    friend bool operator==(const BonusDesc&, const BonusDesc&) = default;

private:
    Enums::BonusType m_type;
    std::int32_t m_duration;  // seconds
    float m_factor;
};

}  // namespace BrisenKovald::Server
