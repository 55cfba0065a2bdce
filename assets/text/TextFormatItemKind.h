#pragma once

#include <cstdint>
#include <string>

namespace Varko::Framework {

/// What fills a placeholder of a composed text.
enum class TextFormatItemKind : std::int32_t {
    None = 0,            ///< empty text
    RawText = 1000,      ///< `strval` unchanged
    TextId = 1001,       ///< the string-table text of the id `strval`
    Number = 2000,       ///< `numval1` shortened to at most `numval2` digits
    Timer = 3000,        ///< time left on the timer named `strval`
    TimerId = 3001,      ///< time left on the timer `timerId`
    ElapsedTime = 3002,  ///< time by which the timer named `strval` is past its end
    ElapsedTimeId = 3003,
    Timestamp = 4000,    ///< time passed since the timestamp named `strval`
};

/// The member name, or the decimal digits of a value the enumeration does not define.
[[nodiscard]] std::string ToString(TextFormatItemKind kind);

}  // namespace Varko::Framework
