#pragma once
// Severities of error events, sent by member name.

#include <string>

namespace Varko::Analytics {

enum class GMAErrorSeverity : int {
    debug = 0,
    info = 1,
    warning = 2,
    error = 3,
    critical = 4,
};

/// The member name ("debug" ... "critical"); a number outside the enumeration as its digits.
[[nodiscard]] std::string ToString(GMAErrorSeverity severity);

}  // namespace Varko::Analytics
