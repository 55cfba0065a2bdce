#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "assets/text/TextFormatItemKind.h"
#include "assets/text/TimerFormat.h"
#include "core/timers/TimerId.h"

namespace Varko::Framework {

/// One named item of a composed text: what fills the placeholder "{id}" of the format.
struct TextFormatItem {
    /// The placeholder name, without braces.
    std::string id;
    std::string strval;
    TextFormatItemKind kind = TextFormatItemKind::None;
    /// A timer item redrawn every frame instead of every second (scene data only).
    bool updateEachFrame = false;
    std::int64_t numval1 = 0;
    std::int32_t numval2 = 0;
    Core::TimerId timerId{};
    Util::TimerFormat timerFormat{};

    [[nodiscard]] static TextFormatItem FromRawText(std::string_view id, std::string_view text);
    [[nodiscard]] static TextFormatItem FromTextId(std::string_view id, std::string_view textId);
    [[nodiscard]] static TextFormatItem FromNumber(std::string_view id, std::int64_t value, std::int32_t maxDigits);
    [[nodiscard]] static TextFormatItem FromTimer(std::string_view id, std::string_view timerName, Util::TimerFormat format);
    [[nodiscard]] static TextFormatItem FromTimerId(std::string_view id, Core::TimerId timerId, Util::TimerFormat format);
    [[nodiscard]] static TextFormatItem FromTimestamp(std::string_view id, std::string_view timestampName);

    /// Empty for `None`; `strval` for the named kinds; the decimal `numval1` for `Number`; the
    /// timer id's name for the id kinds.
    [[nodiscard]] std::string ToString() const;

    friend bool operator==(const TextFormatItem&, const TextFormatItem&) = default;
};

}  // namespace Varko::Framework
