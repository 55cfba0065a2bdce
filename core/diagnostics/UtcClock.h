#pragma once
// The engine's UTC clock as a calendar time point.

#include <chrono>
#include <cstdint>

namespace Varko::Core {

struct UtcClock final {
    UtcClock() = delete;

    /// Now, read from the engine's clock (`Engine::Time::UtcNowTicks`), so that tests with a
    /// manual clock see their own times.
    [[nodiscard]] static std::chrono::system_clock::time_point Now();
    /// A time in the engine's 100-ns ticks since 0001-01-01 UTC.
    [[nodiscard]] static std::chrono::system_clock::time_point FromTicks(std::int64_t ticks);
};

}  // namespace Varko::Core
