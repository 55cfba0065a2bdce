#pragma once
// An item's phase end time on one of the server clocks.

#include <cstdint>

#include "server/facade/ITimeContext.h"

namespace Varko::Client {

/// An end time (`TimeTo`, ms on its clock; 0 means not started) and a duration (ms). The derived
/// types say which server clock "now" is read from.
class AspectTime {
public:
    AspectTime(std::int64_t timeTo, std::int64_t duration) : TimeTo(timeTo), Duration(duration) {}
    virtual ~AspectTime() = default;

    /// "Now" on this time's clock (ms).
    [[nodiscard]] virtual std::int64_t Time(const BrisenKovald::Server::ITimeContext& context) const = 0;

    std::int64_t TimeTo;
    std::int64_t Duration;
};

/// A time on the server's game clock.
class AspectGameTime final : public AspectTime {
public:
    using AspectTime::AspectTime;
    [[nodiscard]] std::int64_t Time(const BrisenKovald::Server::ITimeContext& context) const override {
        return context.GameTime();
    }
};

/// A time on the server's system clock.
class AspectSystemTime final : public AspectTime {
public:
    using AspectTime::AspectTime;
    [[nodiscard]] std::int64_t Time(const BrisenKovald::Server::ITimeContext& context) const override {
        return context.SystemTime();
    }
};

}  // namespace Varko::Client
