#pragma once
// Time stamps of analytics records.

#include <cstdint>

namespace Varko::Analytics {

class GMAEventTools final {
public:
    GMAEventTools() = delete;

    /// Whole seconds from 1970-01-01 00:00 UTC to `utcTicks` (100-ns ticks since 0001-01-01, as
    /// the engine's clocks give them), truncated towards zero and clamped to 32 bits.
    [[nodiscard]] static std::int32_t ToUnixTime(std::int64_t utcTicks);
    /// The same for the engine's current UTC time.
    [[nodiscard]] static std::int32_t ToUnixTime();
};

}  // namespace Varko::Analytics
