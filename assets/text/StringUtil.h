#pragma once
// The fixed text shapes of durations, dates, large numbers and user names.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "assets/text/TimerFormat.h"

namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Framework::Localization {
class CultureInfo;
class LocalizationManager;
}  // namespace Varko::Framework::Localization

namespace Varko::Util {

/// Static text shapes. Durations are signed 64-bit milliseconds; a negative duration is shown as
/// 0 (callers never pass one). "Two digits" means a leading "0" for values of 9 or less.
class StringUtil final {
public:
    using LocalizationManager = Framework::Localization::LocalizationManager;

    static constexpr std::int64_t SEC_MS = 1000;
    static constexpr std::int64_t MIN_MS = 60000;
    static constexpr std::int64_t HOUR_MS = 3600000;
    static constexpr std::int64_t DAY_MS = 86400000;

    StringUtil() = delete;

    /// hours ":" minutes ":" seconds, two digits each; hours are not limited to 24.
    [[nodiscard]] static std::string Format(std::int64_t ms);
    /// From one hour on as `Format`; below it minutes ":" seconds ":" hundredths.
    [[nodiscard]] static std::string FormatMS(std::int64_t ms);
    /// From one hour on hours ":" minutes; below it minutes ":" seconds.
    [[nodiscard]] static std::string FormatMinSec(std::int64_t ms);
    /// Whole seconds.
    [[nodiscard]] static std::string FormatSec(std::int64_t ms);
    /// Whole seconds "." hundredths, two digits each.
    [[nodiscard]] static std::string FormatSecMs(std::int64_t ms);
    /// Days, hours and minutes with the localised unit letters, at most `maxParts` parts after the
    /// days (which are always written); a partial minute counts as a whole one.
    [[nodiscard]] static std::string FormatDDdHHhMMm(const LocalizationManager& localization, std::int64_t ms, int maxParts);
    /// Days (when any), hours, minutes, and seconds when there are no days; nothing is rounded.
    [[nodiscard]] static std::string FormatDDdHHhMMmSs(const LocalizationManager& localization, std::int64_t ms);
    /// The largest unit with one decimal ("1.5h"), in the device's culture.
    [[nodiscard]] static std::string FormatShortDelay(const LocalizationManager& localization, std::int64_t ms);
    /// The date of a moment (milliseconds since 1970-01-01 00:00, no time-zone shift).
    [[nodiscard]] static std::string FormatDate(const LocalizationManager& localization, std::int64_t unixMs);
    [[nodiscard]] static std::string FormatTimer(std::int64_t ms, TimerFormat format, const LocalizationManager& localization);
    /// The same into `out` (replaced), which keeps its storage: a countdown's text each second.
    static void FormatTimer(std::string& out, std::int64_t ms, TimerFormat format, const LocalizationManager& localization);
    /// The count plain when above 9 or when it is the first part, else "0" + count.
    [[nodiscard]] static std::string TimeToString(std::int64_t count, bool firstPart);
    /// The value raised to the next multiple of a positive quantum (saturating at the largest
    /// multiple that fits); other quanta leave it unchanged.
    [[nodiscard]] static std::int64_t Quantize(std::int64_t value, std::int64_t quantum);

    /// The name to show for a user: "ui.anonymous" (empty without a localisation manager) for no
    /// user, an anonymous one or an empty name; with `shortName` only the part before the first
    /// blank.
    [[nodiscard]] static std::string UserName(bool hasUser, bool anonymous, std::string_view name,
                                              const LocalizationManager* localization, bool shortName);
    /// Puts `UserName` into the component as a raw-text item with the placeholder id; nothing
    /// when the component is gone (null). The user's fields are passed in (`hasUser` false for
    /// no user), so this layer needs no player-data types.
    static void SetUserName(Framework::TextFormatEntity* component, bool hasUser, bool anonymous, std::string_view name,
                            const LocalizationManager* localization, std::string_view placeholderId, bool shortName);

    /// The short number text of `LocalizationManager::FormatNumber` with explicit culture and
    /// suffix texts. Exact for every 64-bit value, the most negative one included.
    [[nodiscard]] static std::string FormatShortNumber(std::int64_t value, int maxDigits,
                                                       const Framework::Localization::CultureInfo& culture,
                                                       std::string_view thousandSuffix, std::string_view millionSuffix,
                                                       std::string_view billionSuffix);
    /// "MM/dd/yyyy" of a moment (invariant culture).
    [[nodiscard]] static std::string FormatInvariantShortDate(std::chrono::sys_time<std::chrono::milliseconds> moment);
};

}  // namespace Varko::Util
