#pragma once
// What the HUD's main menu reads of the leaderboards: whether they are offered, and the boards
// its button opens.

#include <vector>

#include "core/features/LeaderboardId.h"
#include "engine/Event.h"

namespace Varko::Features {

/// The leaderboards (`LeaderboardController`).
class ILeaderboards {
public:
    virtual ~ILeaderboards() = default;
    /// The client configuration's "leaderboard" section exists and is enabled.
    [[nodiscard]] virtual bool IsAvailable() const = 0;
    /// The boards the menu and the regular navigation button open: Stars, then Shuffle.
    [[nodiscard]] virtual const std::vector<LeaderboardId>& RegularLeaderboards() const = 0;
    /// Raised when a client configuration arrives.
    Engine::Event<> EvUpdated;
};

}  // namespace Varko::Features
