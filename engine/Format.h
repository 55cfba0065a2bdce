#pragma once
// One formatting helper for every log line and text with positional placeholders ("{0} of {1}").

#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace Engine {

/// Formats `pattern` with positional `{0}`-style placeholders. A malformed pattern never throws:
/// the pattern is returned as it stands, so a bad text cannot take a log line or a label down.
template <typename... Args>
[[nodiscard]] std::string Format(std::string_view pattern, const Args&... args) {
    try {
        return fmt::format(fmt::runtime(pattern), args...);
    } catch (const std::runtime_error&) {  // fmt::format_error
        return std::string(pattern);
    }
}

}  // namespace Engine
