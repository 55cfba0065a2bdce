/*
 * Decodes bonuses from a packed integer or a text tag and writes them back as tag text. Both
 * decoders finish in the constructor, which normalizes the factor. The tag path cuts the text at
 * "@" and ":" and hands the pieces to separate parsers for type, interval and factor. Only a
 * missing or unreadable type rejects a tag; the interval parser yields a number for whatever text
 * it gets, and a bad factor becomes 1.
 */
#include "server/items/BonusDesc.h"

#include <charconv>
#include <limits>

#include "engine/Format.h"

namespace BrisenKovald::Server {
namespace {

// Written as "greater than 0 or else 1" so that NaN, which fails every comparison, also becomes 1.
float NormalizedFactor(float factor) { return factor > 0.0f ? factor : 1.0f; }

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// A type by member name (letter case ignored) or by number.
std::optional<Enums::BonusType> ParseType(std::string_view text) {
    Enums::BonusType type{};
    if (Enums::TryParse(text, type, /*ignoreCase=*/true)) return type;
    std::string_view digits = text;
    // At most one sign is allowed, so "+-7" fails the digit check below.
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
    if (digits.empty()) return std::nullopt;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    // `from_chars` accepts a leading minus but not a plus, so "+7" has to become "7" first.
    if (text.front() == '+') text.remove_prefix(1);
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Also rejects digit runs too large for 32 bits. A number that fits is accepted without
    // checking that it names a member.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return static_cast<Enums::BonusType>(number);
}

// An unsigned decimal with an optional point; anything else (sign, exponent, spaces) fails.
std::optional<float> ParseFactor(std::string_view text) {
    bool seenPoint = false;
    bool seenDigit = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            seenDigit = true;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            return std::nullopt;
        }
    }
    if (!seenDigit) return std::nullopt;
    float value = 0.0f;
    // `from_chars` ignores the locale, so the point stays the decimal separator on every machine.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value,
                                              std::chars_format::fixed);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

BonusDesc::BonusDesc(Enums::BonusType type, std::int32_t duration, float factor)
    : m_type(type), m_duration(duration), m_factor(NormalizedFactor(factor)) {}

BonusDesc BonusDesc::Unpack(std::int32_t bits) {
    static constexpr std::int32_t kUnitSeconds[4] = {1, 60, 3600, 86400};
    // Amount 45 with unit 3 and mantissa 150 with scale 0 give 45 × 86400 = 3888000 seconds and a
    // factor of 1.5. The largest duration, 1023 days, is 88387200 seconds and fits in 32 bits.
    const std::int32_t amount = bits & 1023;
    const std::int32_t unit = (bits >> 10) & 3;
    const auto mantissa = static_cast<float>((bits >> 12) & 1023);
    float factor = mantissa;
    switch ((bits >> 22) & 3) {
        case 0: factor = mantissa / 100.0f; break;
        case 1: factor = mantissa / 10.0f; break;
        case 2: break;
        default: factor = mantissa * 10.0f; break;
    }
    const auto type = static_cast<Enums::BonusType>((bits >> 24) & 63);
    return BonusDesc(type, amount * kUnitSeconds[unit], factor);
}

bool BonusDesc::TryParseFromTag(std::string_view tag, std::optional<BonusDesc>& value) {
    // Cleared first, so every failing return leaves the caller with no bonus.
    value.reset();
    tag = Trim(tag);
    if (tag.empty()) return false;
    const std::size_t at = tag.find('@');
    const std::size_t colon = tag.find(':');
    // `npos` is the largest `size_t`, so the minimum is the first separator present, or `npos`
    // when there is none, and `substr` then takes the whole tag.
    const std::size_t typeEnd = std::min(at, colon);
    if (typeEnd == 0) return false;
    const auto type = ParseType(tag.substr(0, typeEnd));
    if (!type) return false;

    std::int32_t duration = 0;
    if (at != std::string_view::npos) {
        // The interval stops at the colon only when the colon comes later. In "Premium:1.5@2h" it
        // runs to the end, and the factor below stops at the "@".
        const std::size_t end = (colon != std::string_view::npos && colon > at) ? colon : tag.size();
        duration = parseTimeIntervalToSeconds(tag.substr(at + 1, end - at - 1));
    }
    float factor = 1.0f;
    if (colon != std::string_view::npos) {
        const std::size_t end = (at != std::string_view::npos && at > colon) ? at : tag.size();
        factor = ParseFactor(tag.substr(colon + 1, end - colon - 1)).value_or(1.0f);
    }
    value.emplace(*type, duration, factor);
    return true;
}

std::int32_t BonusDesc::parseTimeIntervalToSeconds(std::string_view text) {
    // Wrapping 32-bit arithmetic throughout: a tag is outside input and may hold any digit run.
    std::uint32_t n = 0;
    std::uint32_t held = 0;
    std::uint32_t days = 0, hours = 0, minutes = 0, seconds = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            n = n * 10u + static_cast<std::uint32_t>(c - '0');
        } else if (c == 'd' || c == 'h' || c == 'm' || c == 's') {
            (c == 'd' ? days : c == 'h' ? hours : c == 'm' ? minutes : seconds) = n;
            n = 0;
        } else if (c == ' ') {
            // Remembers a number that ended without a unit; a zero does not overwrite an earlier
            // one.
            if (n != 0) held = n;
            n = 0;
        }
        // Any other character is skipped, and the running number goes on.
    }
    // A number still running at the end wins over the held one. Whole seconds only: "1500" adds 1.
    const auto milliseconds = static_cast<std::int32_t>(n != 0 ? n : held);
    const std::uint32_t total = ((days * 24u + hours) * 60u + minutes) * 60u + seconds +
                                static_cast<std::uint32_t>(milliseconds / 1000);
    return static_cast<std::int32_t>(total);
}

std::string BonusDesc::ToString() const {
    std::string text = Enums::ToString(m_type);
    // Uses hours and seconds only: 9000 becomes "@2h1800s". A duration below 1 is left out, as is
    // a factor of 1, which the parser assumes when there is no colon.
    if (m_duration >= 3600) {
        text += Engine::Format("@{0}h", m_duration / 3600);
        if (m_duration % 3600 != 0) text += Engine::Format("{0}s", m_duration % 3600);
    } else if (m_duration >= 1) {
        text += Engine::Format("@{0}s", m_duration);
    }
    if (m_factor != 1.0f) text += Engine::Format(":{0}", m_factor);  // shortest form, "." as point
    return text;
}

}  // namespace BrisenKovald::Server
