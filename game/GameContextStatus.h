#pragma once

#include <cstdint>

namespace Varko::Core {

/// The game context's life cycle.
enum class GameContextStatus : std::int32_t {
    None = 0,          ///< made, not initialised
    Initializing = 1,  ///< `Init` ran; data loading and platform start-up in progress
    Initialized = 2,   ///< `PostGDPR` ran, or a restart finished its teardown; ready for `Start`
    Starting = 3,      ///< the start-up routine is running
    Started = 4,       ///< the start-up routine has finished
    Stopping = 5,      ///< a restart is tearing down
};

[[nodiscard]] const char* ToString(GameContextStatus status);

}  // namespace Varko::Core
