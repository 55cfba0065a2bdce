#pragma once
// A bounded in-memory copy of the most recent log lines, for the diagnostic report.

#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <string_view>

#include "core/diagnostics/ILogObserver.h"
#include "core/diagnostics/LogBufferItem.h"

namespace Varko::Core {

/// Keeps the newest log lines, newest first, within two limits: a number of lines and a number of
/// characters (of messages and kept stack traces together). Adding a line evicts the oldest lines
/// until both limits hold again, so a single line longer than the character limit empties the
/// whole buffer, itself included. Warnings and plain messages are kept without their stack trace.
///
/// Registered by the application entry as a log observer; main thread only.
class LogBuffer final : public Framework::ILogObserver {
public:
    /// Where a new line's time and frame number come from.
    struct Clock {
        std::function<std::chrono::system_clock::time_point()> utcNow;
        std::function<std::int32_t()> frameIndex;
    };

    /// With the engine's UTC clock and frame count.
    LogBuffer(std::int32_t maxItems, std::int32_t maxChars);
    LogBuffer(std::int32_t maxItems, std::int32_t maxChars, Clock clock);

    [[nodiscard]] std::int32_t NumItems() const { return static_cast<std::int32_t>(items.size()); }
    [[nodiscard]] std::int64_t NumChars() const { return numChars; }
    [[nodiscard]] std::int32_t MaxItems() const { return maxItems; }
    [[nodiscard]] std::int32_t MaxChars() const { return maxChars; }

    /// The stored lines, newest first.
    [[nodiscard]] const std::list<LogBufferItem>& Items() const { return items; }

    /// Hands every line and the character count to `to` (replacing what it held; its limits stay
    /// as they are) and leaves this buffer empty.
    void Move(LogBuffer& to);

    void OnLogMessage(std::string_view message, std::string_view stackTrace, Engine::LogType logType) override;

private:
    static std::int64_t CharsOf(const LogBufferItem& item);

    std::int64_t numChars = 0;
    std::int32_t maxItems;
    std::int32_t maxChars;
    std::list<LogBufferItem> items;
    Clock clock;
};

}  // namespace Varko::Core
