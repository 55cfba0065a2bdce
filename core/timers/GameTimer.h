#pragma once
// A countdown over one item time, read from the server clock at every query.

#include <cstdint>
#include <memory>

#include "core/timers/AspectTime.h"

namespace Varko::Client {

/// A countdown over an `AspectTime`. It holds no state of its own: every query reads "now" from
/// the time's clock. The time context must outlive the timer. A timer without a time is not
/// started and answers 0.
class GameTimer final {
public:
    GameTimer() = default;
    GameTimer(std::shared_ptr<const AspectTime> time, const BrisenKovald::Server::ITimeContext& context)
        : time(std::move(time)), context(&context) {}

    /// Whether the end time is set (not 0).
    [[nodiscard]] bool Started() const { return time && time->TimeTo != 0; }
    /// End time minus now, never below 0 (ms).
    [[nodiscard]] std::int64_t TimeRestMs() const;
    /// Now minus the end time, never below 0 (ms), for a time that counts up from `TimeTo`.
    [[nodiscard]] std::int64_t ElapsedTimeMs() const;
    /// The time's duration (ms).
    [[nodiscard]] std::int64_t Duration() const { return time ? time->Duration : 0; }
    /// 1 when the duration is 0 or negative, else the rest divided by the duration.
    [[nodiscard]] double PhaseRest() const;
    /// 1 minus `PhaseRest`.
    [[nodiscard]] double PhaseComplete() const { return 1.0 - PhaseRest(); }

private:
    [[nodiscard]] std::int64_t Now() const;

    std::shared_ptr<const AspectTime> time;
    const BrisenKovald::Server::ITimeContext* context = nullptr;
};

}  // namespace Varko::Client
