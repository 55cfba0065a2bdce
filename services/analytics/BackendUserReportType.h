#pragma once
// Kinds of backend user reports, sent by member name.

#include <string>

namespace Varko::Analytics {

enum class BackendUserReportType : int {
    Default = 0,
    Payment = 1,
    Survey = 2,
};

/// The member name ("Default", "Payment", "Survey"); a number outside the enumeration as its
/// digits.
[[nodiscard]] std::string ToString(BackendUserReportType type);

}  // namespace Varko::Analytics
