#pragma once
// The kinds of problem reports; the member name is sent with the report.

#include <cstdint>
#include <string_view>

namespace Varko::Util {

enum class UserReportType : std::int32_t {
    UserReport = 0,  // typed by the player, with a screenshot
    Bug = 1,
    SilentInfo = 2,
};

[[nodiscard]] constexpr std::string_view ToString(UserReportType type) {
    switch (type) {
        case UserReportType::UserReport: return "UserReport";
        case UserReportType::Bug: return "Bug";
        case UserReportType::SilentInfo: return "SilentInfo";
    }
    return "?";
}

}  // namespace Varko::Util
