#pragma once

#include <cstdint>

namespace Varko::Framework {

/// The change channels that view entities can subscribe to.
enum class ChannelId : std::int32_t {
    /// The user directory; its keys are user ids.
    UserInfoManager = 1,
    /// The timers; keys are name keys of `Timers`.
    Timers = 2,
    /// The timestamps; keys are name keys of `Timestamps`.
    Timestamps = 3,
};

}  // namespace Varko::Framework
