#pragma once
// The way the player logged on, stored by member name.

#include <string>
#include <string_view>

namespace Varko::Services {

enum class LogonMode : int {
    Device = 0,
    Facebook = 1,
    Apple = 2,
    GoogleGames = 3,
};

/// The member name ("GoogleGames"); a number outside the list as its decimal digits.
[[nodiscard]] inline std::string ToString(LogonMode mode) {
    switch (mode) {
        case LogonMode::Device: return "Device";
        case LogonMode::Facebook: return "Facebook";
        case LogonMode::Apple: return "Apple";
        case LogonMode::GoogleGames: return "GoogleGames";
    }
    return std::to_string(static_cast<int>(mode));
}

/// Reads a member name (exact case); false for any other text.
[[nodiscard]] inline bool TryParse(std::string_view name, LogonMode& mode) {
    for (const LogonMode m : {LogonMode::Device, LogonMode::Facebook, LogonMode::Apple, LogonMode::GoogleGames}) {
        if (name == ToString(m)) {
            mode = m;
            return true;
        }
    }
    return false;
}

}  // namespace Varko::Services
