#pragma once
// Why the game restarts in place, and whether a start is a restart.

#include <cstdint>

namespace Varko {

enum class GameRestartReason : std::int32_t {
    Unspecified = 0,         ///< the first start
    Cheat = 1,               ///< the developer console's restart commands
    SocialNetworkLogIn = 2,  ///< a completed social log-in
    LanguageSwitch = 3,      ///< the language choice in the settings
    Reconnect = 4,           ///< the connection pop-ups, the empty-shop dialog, a lost connection on wake-up
};

[[nodiscard]] const char* ToString(GameRestartReason reason);

/// Whether this start is a restart, and why. The first start is (false, `Unspecified`).
struct GameStartupParams {
    bool Restarted = false;
    GameRestartReason RestartReason = GameRestartReason::Unspecified;

    friend bool operator==(const GameStartupParams&, const GameStartupParams&) = default;
};

}  // namespace Varko
