#pragma once
// Small text helpers of the diagnostics.

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace Varko::Core {

struct TextUtil final {
    TextUtil() = delete;

    /// The text without white space (blank, tab, line feed, carriage return, vertical tab, form
    /// feed) at either end.
    [[nodiscard]] static std::string_view Trim(std::string_view text);

    /// Whether the text holds only white space (or nothing).
    [[nodiscard]] static bool IsBlank(std::string_view text);

    /// The number of characters (Unicode code points) of UTF-8 text; a stray byte counts as one.
    [[nodiscard]] static std::int64_t CharacterCount(std::string_view utf8);

    /// "Type: message" of the exception, for log lines; "unknown exception" for a foreign one.
    [[nodiscard]] static std::string DescribeException(const std::exception_ptr& exception);
    [[nodiscard]] static std::string DescribeException(const std::exception& exception);
};

}  // namespace Varko::Core
