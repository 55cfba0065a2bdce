#pragma once
// The server clocks as the game reads them.

#include <cstdint>

namespace BrisenKovald::Server {

/// Read-only view of the server clocks, all in milliseconds.
///
/// `SystemTime` and `GameTime` are smoothed: they never decrease and never jump forward between
/// two item lists. `ServerTime` is the unsmoothed server system clock. Main thread only.
class ITimeContext {
public:
    virtual ~ITimeContext() = default;

    /// The server's system clock as the client follows it, smoothed (ms).
    [[nodiscard]] virtual std::int64_t SystemTime() const = 0;
    /// The server's game clock as the client follows it, smoothed (ms).
    [[nodiscard]] virtual std::int64_t GameTime() const = 0;
    /// The last reported system clock plus the local time elapsed since, without smoothing (ms).
    [[nodiscard]] virtual std::int64_t ServerTime() const = 0;
};

}  // namespace BrisenKovald::Server
