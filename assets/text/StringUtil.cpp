/*
 * Turns millisecond durations, dates, numbers and user names into display text. The Append helpers
 * write onto the end of a string they are given; the functions that return a string call them on a
 * fresh one, while FormatTimer clears the caller's string and picks a helper by format. Durations
 * are split with integer division and remainder, mostly rounding down, and the localised forms
 * take their unit letters from the localisation manager. Short numbers are handled as an unsigned
 * magnitude, with the sign put in front afterwards.
 */
#include "assets/text/StringUtil.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

#include <fmt/format.h>

#include "assets/localization/CultureInfo.h"
#include "assets/localization/LocalizationManager.h"
#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"

namespace Varko::Util {

using Framework::Localization::CultureInfo;

namespace {

std::string TwoDigits(std::int64_t value) { return StringUtil::TimeToString(value, false); }

// The timer forms written onto the end of `out` (no allocation once it is large enough).
void AppendTwoDigits(std::string& out, std::int64_t value) { fmt::format_to(std::back_inserter(out), "{:02}", value); }

// Hours are the only field without a remainder, so they absorb whole days: 90061000 ms gives
// "25:01:01".
void AppendHoursMinutesSeconds(std::string& out, std::int64_t ms) {
    ms = std::max<std::int64_t>(ms, 0);
    AppendTwoDigits(out, ms / StringUtil::HOUR_MS);
    out += ':';
    AppendTwoDigits(out, ms / StringUtil::MIN_MS % 60);
    out += ':';
    AppendTwoDigits(out, ms / StringUtil::SEC_MS % 60);
}

// The two fields change units at one hour: 3599999 ms gives "59:59" as minutes and seconds,
// 3600000 ms gives "01:00" as hours and minutes.
void AppendMinutesSeconds(std::string& out, std::int64_t ms) {
    ms = std::max<std::int64_t>(ms, 0);
    const bool hours = ms >= StringUtil::HOUR_MS;
    AppendTwoDigits(out, hours ? ms / StringUtil::HOUR_MS : ms / StringUtil::MIN_MS);
    out += ':';
    AppendTwoDigits(out, hours ? ms / StringUtil::MIN_MS % 60 : ms / StringUtil::SEC_MS % 60);
}

void AppendSecondsHundredths(std::string& out, std::int64_t ms) {
    ms = std::max<std::int64_t>(ms, 0);
    // `%` and `/` run left to right, so the remainder in milliseconds is cut to hundredths: 12345
    // ms gives "12.34". Seconds do not carry into minutes, so 75000 ms gives "75.00".
    fmt::format_to(std::back_inserter(out), "{:02}.{:02}", ms / StringUtil::SEC_MS, ms % StringUtil::SEC_MS / 10);
}

// Seconds appear only while there are no days, which keeps the text to three parts. With d, h, m
// and s as the unit texts, 93784000 ms gives "1d 02h 03m", and the same time without its day gives
// "02h 03m 04s".
void AppendDaysHoursMinutesSeconds(std::string& out, const Framework::Localization::LocalizationManager& localization,
                                   std::int64_t ms) {
    ms = std::max<std::int64_t>(ms, 0);
    const std::int64_t days = ms / StringUtil::DAY_MS;
    const std::int64_t rest = ms % StringUtil::DAY_MS;
    if (days > 0) {
        fmt::format_to(std::back_inserter(out), "{}", days);
        out += localization.GetText("ui.common.d");
        out += ' ';
    }
    AppendTwoDigits(out, rest / StringUtil::HOUR_MS);
    out += localization.GetText("ui.common.h");
    out += ' ';
    AppendTwoDigits(out, rest % StringUtil::HOUR_MS / StringUtil::MIN_MS);
    out += localization.GetText("ui.common.m");
    if (days > 0) return;
    out += ' ';
    AppendTwoDigits(out, rest % StringUtil::MIN_MS / StringUtil::SEC_MS);
    out += localization.GetText("ui.common.s");
}

std::string Join(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& part : parts) {
        if (!out.empty()) out += ' ';
        out += part;
    }
    return out;
}

int DigitCount(std::uint64_t magnitude) {
    // Starts at 1 so that zero counts as one digit.
    int digits = 1;
    while (magnitude >= 10) {
        magnitude /= 10;
        ++digits;
    }
    return digits;
}

// The value or its whole-unit quotient: "N0" when it divides exactly, else "N1" of the quotient.
std::string Scaled(std::uint64_t magnitude, std::uint64_t unit, const CultureInfo& culture) {
    if (magnitude % unit == 0) return culture.FormatN0(magnitude / unit);
    return culture.FormatN(static_cast<double>(magnitude) / static_cast<double>(unit), 1);
}

std::string ShortMagnitude(std::uint64_t magnitude, int maxDigits, const CultureInfo& culture,
                           std::string_view thousand, std::string_view million, std::string_view billion) {
    const int digits = DigitCount(magnitude);
    // `cut` is how many digits the full number has beyond the limit; a limit of zero or less turns
    // shortening off. The size of the cut picks the unit: 1234567 with a limit of 4 has 7 digits
    // and a cut of 3, so it is shown in millions, while a limit of 5 leaves a cut of 2 and gives
    // 1234 thousands.
    const int cut = maxDigits > 0 && maxDigits < digits ? digits - maxDigits : 0;
    if (digits >= 10 && cut >= 5) return Scaled(magnitude, 1000000000ULL, culture) + std::string(billion);
    if (digits >= 7 && cut >= 3) return Scaled(magnitude, 1000000ULL, culture) + std::string(million);
    if (digits >= 4 && cut >= 1) {
        // Whole thousands are cut, not rounded: with a limit of 3, 1999 becomes 1 thousand.
        const std::uint64_t thousands = magnitude / 1000;
        // A round number of hundred thousands reads better as a fraction of a million.
        if (thousands % 100 != 0) return culture.FormatN0(thousands) + std::string(thousand);
        // Numbers below a million get here too: 500000 with a limit of 3 gives 500 thousands, a
        // multiple of 100, and is shown as 0.5 million.
        return Scaled(magnitude, 1000000ULL, culture) + std::string(million);
    }
    return culture.FormatN0(magnitude);
}

}  // namespace

std::string StringUtil::TimeToString(std::int64_t count, bool firstPart) {
    if (count > 9 || firstPart) return fmt::format("{}", count);
    return fmt::format("0{}", count);
}

std::string StringUtil::Format(std::int64_t ms) {
    std::string out;
    AppendHoursMinutesSeconds(out, ms);
    return out;
}

std::string StringUtil::FormatMS(std::int64_t ms) {
    // The clamp must come before TwoDigits, which would put its "0" in front of a minus sign.
    ms = std::max<std::int64_t>(ms, 0);
    if (ms >= HOUR_MS) return Format(ms);
    // Below an hour the last field is hundredths: 61230 ms gives "01:01:23". From an hour on the
    // same three fields mean hours, minutes and seconds.
    return TwoDigits(ms / MIN_MS) + ":" + TwoDigits(ms / SEC_MS % 60) + ":" + TwoDigits(ms % SEC_MS / 10);
}

std::string StringUtil::FormatMinSec(std::int64_t ms) {
    std::string out;
    AppendMinutesSeconds(out, ms);
    return out;
}

std::string StringUtil::FormatSec(std::int64_t ms) { return fmt::format("{}", std::max<std::int64_t>(ms, 0) / SEC_MS); }

std::string StringUtil::FormatSecMs(std::int64_t ms) {
    std::string out;
    AppendSecondsHundredths(out, ms);
    return out;
}

std::string StringUtil::FormatDDdHHhMMm(const LocalizationManager& localization, std::int64_t ms, int maxParts) {
    ms = std::max<std::int64_t>(ms, 0);
    // Rounding up happens before the split into units, so a carry reaches the hours and days:
    // 3599001 ms becomes exactly 3600000 and is shown as one hour, not as 60 minutes.
    if (ms % MIN_MS != 0) {
        const std::int64_t whole = ms - ms % MIN_MS;
        // Close to the largest 64-bit value there is no room for another minute, so the partial
        // minute is dropped instead of overflowing.
        ms = whole <= std::numeric_limits<std::int64_t>::max() - MIN_MS ? whole + MIN_MS : whole;
    }
    std::vector<std::string> parts;
    const std::int64_t days = ms / DAY_MS;
    const bool daysWritten = days > 0;
    if (daysWritten) parts.push_back(fmt::format("{}", days) + localization.GetText("ui.common.d"));
    const std::int64_t rest = ms % DAY_MS;
    const std::int64_t hours = rest / HOUR_MS;
    // Once days are written, zero hours are written too, so that the part after the days is always
    // the hours. With `maxParts` 2, one day and five minutes gives the days and "00" hours, and
    // the minutes are left out.
    if (static_cast<int>(parts.size()) < maxParts && (hours > 0 || daysWritten)) {
        // `parts.empty()` tells TimeToString whether this is the leading part: 5 hours are "5" at
        // the front but "05" after the days.
        parts.push_back(TimeToString(hours, parts.empty()) + localization.GetText("ui.common.h"));
    }
    const std::int64_t minutes = rest % HOUR_MS / MIN_MS;
    // Minutes are written even when zero, so a zero duration still gives "0" with the minute
    // letter if `maxParts` is at least 1.
    if (static_cast<int>(parts.size()) < maxParts) {
        parts.push_back(TimeToString(minutes, parts.empty()) + localization.GetText("ui.common.m"));
    }
    return Join(parts);
}

std::string StringUtil::FormatDDdHHhMMmSs(const LocalizationManager& localization, std::int64_t ms) {
    std::string out;
    AppendDaysHoursMinutesSeconds(out, localization, ms);
    return out;
}

std::string StringUtil::FormatShortDelay(const LocalizationManager& localization, std::int64_t ms) {
    ms = std::max<std::int64_t>(ms, 0);
    const CultureInfo& culture = CultureInfo::Current();
    const std::int64_t days = ms / DAY_MS;
    const std::int64_t hours = ms % DAY_MS / HOUR_MS;
    // A started minute counts as a whole one here, while days and hours are rounded down.
    const std::int64_t minutes = (ms % HOUR_MS + MIN_MS - 1) / MIN_MS;
    if (days > 0) {
        // The smaller units are folded in as fractions of a day, 1440 being the minutes in one:
        // 129600000 ms is 1 day and 12 hours, so the value is 1.5. The decimal is requested only
        // when hours or minutes are left over, so exactly two days asks for none.
        const float value = static_cast<float>(days) + static_cast<float>(hours) / 24.0F + static_cast<float>(minutes) / 1440.0F;
        return culture.FormatN(value, hours != 0 || minutes != 0 ? 1 : 0) + localization.GetText("ui.common.d");
    }
    if (hours > 0) {
        const float value = static_cast<float>(hours) + static_cast<float>(minutes) / 60.0F;
        return culture.FormatN(value, minutes != 0 ? 1 : 0) + localization.GetText("ui.common.h");
    }
    return fmt::format("{}", minutes) + localization.GetText("ui.common.m");
}

std::string StringUtil::FormatInvariantShortDate(std::chrono::sys_time<std::chrono::milliseconds> moment) {
    // `floor` rounds towards the past, so a moment before 1970 lands on its own day: -1 ms gives
    // 12/31/1969, where truncation would give 01/01/1970.
    const auto day = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::year_month_day date{day};
    return fmt::format("{:02}/{:02}/{:04}", static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       static_cast<int>(date.year()));
}

std::string StringUtil::FormatDate(const LocalizationManager& localization, std::int64_t unixMs) {
    return localization.FormatDateToShortString(
        std::chrono::sys_time<std::chrono::milliseconds>(std::chrono::milliseconds(unixMs)));
}

std::string StringUtil::FormatTimer(std::int64_t ms, TimerFormat format, const LocalizationManager& localization) {
    std::string out;
    FormatTimer(out, ms, format, localization);
    return out;
}

void StringUtil::FormatTimer(std::string& out, std::int64_t ms, TimerFormat format,
                             const LocalizationManager& localization) {
    // The helpers only append, so the previous text has to be removed first.
    out.clear();
    switch (format) {
        case TimerFormat::HHMM: AppendMinutesSeconds(out, ms); return;
        case TimerFormat::SS: fmt::format_to(std::back_inserter(out), "{}", std::max<std::int64_t>(ms, 0) / SEC_MS); return;
        case TimerFormat::DDHHMMSS: AppendDaysHoursMinutesSeconds(out, localization, ms); return;
        case TimerFormat::DHMorHMS:
            // The day form is entered only from one full day on, so its text here ends at the
            // minutes. Negative input takes the first branch and is shown as "00:00:00".
            if (ms < DAY_MS) {
                AppendHoursMinutesSeconds(out, ms);
            } else {
                AppendDaysHoursMinutesSeconds(out, localization, ms);
            }
            return;
        case TimerFormat::SSMs: AppendSecondsHundredths(out, ms); return;
        case TimerFormat::HHMMSS:
        default: AppendHoursMinutesSeconds(out, ms); return;
    }
}

std::int64_t StringUtil::Quantize(std::int64_t value, std::int64_t quantum) {
    // Besides leaving the value alone, this keeps zero and negative divisors away from the `%`
    // below.
    if (quantum <= 0) return value;
    const std::int64_t remainder = value % quantum;
    if (remainder == 0) return value;
    // For a negative value the remainder is negative and the value already rounds up by truncation.
    const std::int64_t down = value - remainder;
    // With a quantum of 5, 7 has remainder 2 and goes to 5 and then 10; -7 has remainder -2, and
    // taking that away already gives -5, the next multiple up.
    if (remainder < 0) return down;
    if (down > std::numeric_limits<std::int64_t>::max() - quantum) return down;
    return down + quantum;
}

std::string StringUtil::UserName(bool hasUser, bool anonymous, std::string_view name,
                                 const LocalizationManager* localization, bool shortName) {
    std::string result;
    if (!hasUser || anonymous || name.empty()) {
        result = localization != nullptr ? localization->GetText("ui.anonymous") : std::string();
    } else {
        result = std::string(name);
    }
    if (result.empty() || !shortName) return result;
    // Without a blank `find` returns npos and `substr` keeps the whole name. The cut also applies
    // to the localised anonymous text, and a name that starts with a blank becomes empty.
    return result.substr(0, result.find(' '));
}

void StringUtil::SetUserName(Framework::TextFormatEntity* component, bool hasUser, bool anonymous, std::string_view name,
                             const LocalizationManager* localization, std::string_view placeholderId, bool shortName) {
    if (component == nullptr) return;
    component->SetFormatItem(
        Framework::TextFormatItem::FromRawText(placeholderId, UserName(hasUser, anonymous, name, localization, shortName)));
}

std::string StringUtil::FormatShortNumber(std::int64_t value, int maxDigits, const CultureInfo& culture,
                                          std::string_view thousandSuffix, std::string_view millionSuffix,
                                          std::string_view billionSuffix) {
    if (value < 0) {
        // Negated in unsigned arithmetic: the most negative value has no signed magnitude.
        const std::uint64_t magnitude = 0 - static_cast<std::uint64_t>(value);
        // The minus sign is added after shortening, so it does not count towards `maxDigits`.
        return "-" + ShortMagnitude(magnitude, maxDigits, culture, thousandSuffix, millionSuffix, billionSuffix);
    }
    return ShortMagnitude(static_cast<std::uint64_t>(value), maxDigits, culture, thousandSuffix, millionSuffix,
                          billionSuffix);
}

}  // namespace Varko::Util
