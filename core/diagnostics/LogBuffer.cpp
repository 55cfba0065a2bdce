/*
 * Stores each log line at the front of a list and drops lines from the back while either limit is
 * exceeded. The running character count must always match the listed lines, so adding, evicting
 * and moving each update both together.
 */
#include "core/diagnostics/LogBuffer.h"

#include <utility>

#include "core/diagnostics/TextUtil.h"
#include "core/diagnostics/UtcClock.h"
#include "engine/Time.h"

namespace Varko::Core {

LogBuffer::LogBuffer(std::int32_t maxItems, std::int32_t maxChars)
    : LogBuffer(maxItems, maxChars, Clock{[] { return UtcClock::Now(); }, [] { return Engine::Time::FrameCount(); }}) {}

LogBuffer::LogBuffer(std::int32_t maxItems, std::int32_t maxChars, Clock clock)
    : maxItems(maxItems), maxChars(maxChars), clock(std::move(clock)) {}

std::int64_t LogBuffer::CharsOf(const LogBufferItem& item) {
    std::int64_t chars = TextUtil::CharacterCount(item.Message);
    if (item.StackTraceOrNull) chars += TextUtil::CharacterCount(*item.StackTraceOrNull);
    return chars;
}

void LogBuffer::OnLogMessage(std::string_view message, std::string_view stackTrace, Engine::LogType logType) {
    LogBufferItem item;
    item.TimeUtc = clock.utcNow ? clock.utcNow() : UtcClock::Now();
    item.FrameIdx = clock.frameIndex ? clock.frameIndex() : Engine::Time::FrameCount();
    item.LogType = logType;
    item.Message = std::string(message);
    // Written as an exclusion, so a kind not named here keeps its stack trace, which then counts
    // toward the character limit.
    const bool keepsStack = logType != Engine::LogType::Warning && logType != Engine::LogType::Log;
    if (keepsStack) item.StackTraceOrNull = std::string(stackTrace);

    numChars += CharsOf(item);
    items.push_front(std::move(item));
    // With a limit of 10, held lines of 4 and then 5 characters plus a new one of 3 make 12; the
    // oldest goes and 8 remain.
    while (!items.empty() && (static_cast<std::int64_t>(items.size()) > maxItems || numChars > maxChars)) {
        numChars -= CharsOf(items.back());
        items.pop_back();
    }
}

void LogBuffer::Move(LogBuffer& to) {
    if (&to == this) return;
    to.items = std::move(items);
    to.numChars = numChars;
    // A moved-from list has no guaranteed content, so it is cleared explicitly to agree with the
    // zero count.
    items.clear();
    numChars = 0;
}

}  // namespace Varko::Core
