/*
 * Parses a tag's text by trimming blanks, taking one sign and then adding up digits under a range
 * check.
 */
#include "shop/catalog/TagInteger.h"

#include <limits>

namespace Varko::Shop::Catalog {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

}  // namespace

std::optional<std::int32_t> ReadTagInteger(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Blank text or a lone sign ends here, so it never reads as 0.
    if (text.empty()) return std::nullopt;
    // Accumulated as a magnitude in 64 bits, so the check against the range is exact.
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                                        : std::numeric_limits<std::int32_t>::max();
    std::int64_t magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        // Checked after each digit, so text of any length stops long before 64 bits overflow.
        // "-2147483648" passes, while "2147483648" gives none.
        if (magnitude > limit) return std::nullopt;
    }
    // Negated in 64 bits, since 2147483648 has no 32-bit form.
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace Varko::Shop::Catalog
