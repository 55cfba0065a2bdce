/*
 * Turns the date text of an article into UTC ticks by reading it left to right with one shared
 * position. Digits and Expect move that position forward, and ParseTicks gives up at the first
 * part that does not fit, checks the ranges and then adds up days, time and offset. The calendar
 * helpers rely on those range checks having run first.
 */
#include "progression/news/NewsDateTime.h"

#include <cctype>

#include "engine/Time.h"

namespace Varko::News {

namespace {

/// Days from 0001-01-01 of a proleptic Gregorian date (valid input only).
std::int64_t DaysFromYearOne(std::int64_t y, std::int64_t m, std::int64_t d) {
    // Counts years from March, so that a leap day falls at the end of the year: 0001-01-01 becomes
    // year 0 with doy 306, and 306 - 719468 + 719162 gives day 0.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + 719162;  // days since 1970, then since year 1
}

// By these rules 2000 is a leap year and 1900 is not.
bool IsLeap(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

std::int64_t DaysInMonth(std::int64_t y, std::int64_t m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

/// Reads exactly `digits` decimal digits at `pos`.
bool Digits(std::string_view text, std::size_t& pos, int digits, std::int64_t& value) {
    value = 0;
    for (int i = 0; i < digits; ++i, ++pos) {
        // The cast matters because isdigit is undefined for negative char values.
        if (pos >= text.size() || !std::isdigit(static_cast<unsigned char>(text[pos]))) return false;
        value = value * 10 + (text[pos] - '0');
    }
    return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

std::optional<std::int64_t> NewsDateTime::ParseTicks(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    std::size_t pos = 0;
    std::int64_t year = 0, month = 0, day = 0;
    if (!Digits(text, pos, 4, year) || !Expect(text, pos, '-') || !Digits(text, pos, 2, month) || !Expect(text, pos, '-') ||
        !Digits(text, pos, 2, day)) {
        return std::nullopt;
    }
    // The month is checked before DaysInMonth uses it as an array index.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    std::int64_t hour = 0, minute = 0, second = 0, fractionTicks = 0;
    if (pos < text.size() && (text[pos] == 'T' || text[pos] == ' ')) {
        ++pos;
        if (!Digits(text, pos, 2, hour) || !Expect(text, pos, ':') || !Digits(text, pos, 2, minute)) return std::nullopt;
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            if (!Digits(text, pos, 2, second)) return std::nullopt;
            if (pos < text.size() && text[pos] == '.') {
                ++pos;
                std::int64_t scale = Engine::Time::TicksPerSecond / 10;
                const std::size_t start = pos;
                while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
                    // Each digit weighs a tenth of the one before: ".25" adds 2,000,000 + 500,000
                    // ticks. From the eighth digit on the scale is 0, so further digits are
                    // accepted but add nothing.
                    fractionTicks += (text[pos] - '0') * scale;
                    scale /= 10;
                    ++pos;
                }
                if (pos == start) return std::nullopt;
            }
        }
        if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    }
    std::int64_t offsetMinutes = 0;
    if (pos < text.size() && (text[pos] == 'Z' || text[pos] == 'z')) {
        ++pos;
    } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        const bool negative = text[pos] == '-';
        ++pos;
        std::int64_t oh = 0, om = 0;
        if (!Digits(text, pos, 2, oh)) return std::nullopt;
        if (pos < text.size() && text[pos] == ':') ++pos;
        if (!Digits(text, pos, 2, om) || oh > 23 || om > 59) return std::nullopt;
        // Local time is ahead of UTC for a plus sign, so the offset is subtracted below:
        // 2024-03-01T02:00+03:00 becomes 23:00 on 29 February.
        offsetMinutes = (negative ? -1 : 1) * (oh * 60 + om);
    }
    // Leftover characters make the whole text invalid.
    if (pos != text.size()) return std::nullopt;
    const std::int64_t seconds = DaysFromYearOne(year, month, day) * 86'400 + hour * 3600 + minute * 60 + second - offsetMinutes * 60;
    // An offset can push the first day of year 1 below zero, which has no tick count here.
    if (seconds < 0) return std::nullopt;
    return seconds * Engine::Time::TicksPerSecond + fractionTicks;
}

}  // namespace Varko::News
