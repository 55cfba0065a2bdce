/*
 * Names a report type for sending and logging; the texts are spelled by hand, so renaming an
 * enumerator leaves them unchanged.
 */
#include "services/analytics/BackendUserReportType.h"

namespace Varko::Analytics {

std::string ToString(BackendUserReportType type) {
    switch (type) {
        case BackendUserReportType::Default: return "Default";
        case BackendUserReportType::Payment: return "Payment";
        case BackendUserReportType::Survey: return "Survey";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace Varko::Analytics
