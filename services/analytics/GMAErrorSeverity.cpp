/*
 * Spells severities as the lower-case text put into error events; the strings are written by hand,
 * so renaming an enumerator does not change what is sent.
 */
#include "services/analytics/GMAErrorSeverity.h"

namespace Varko::Analytics {

std::string ToString(GMAErrorSeverity severity) {
    switch (severity) {
        case GMAErrorSeverity::debug: return "debug";
        case GMAErrorSeverity::info: return "info";
        case GMAErrorSeverity::warning: return "warning";
        case GMAErrorSeverity::error: return "error";
        case GMAErrorSeverity::critical: return "critical";
    }
    return std::to_string(static_cast<int>(severity));
}

}  // namespace Varko::Analytics
