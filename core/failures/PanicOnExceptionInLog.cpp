/*
 * Latches on the first exception entry, joins its message and stack trace into one text and hands
 * that to the stored action, containing whatever the action throws.
 */
#include "core/failures/PanicOnExceptionInLog.h"

#include <exception>
#include <utility>

#include "core/diagnostics/TextUtil.h"
#include "engine/Log.h"

namespace Varko {

PanicOnExceptionInLog::PanicOnExceptionInLog(PanicFunc panicFunc) : panicFunc(std::move(panicFunc)) {}

void PanicOnExceptionInLog::OnLogMessage(std::string_view message, std::string_view stackTrace,
                                         Engine::LogType logType) {
    if (logType != Engine::LogType::Exception || panicked) return;
    // Set before anything else: whatever is logged from here on must not panic again.
    panicked = true;
    const std::string text = std::string(Core::TextUtil::Trim(message)) + "\n" + std::string(Core::TextUtil::Trim(stackTrace));
    Engine::Log::Info("[PanicOnExceptionInLog] panicking...");
    // An exception thrown by the action ends here as an error line, and since the flag stays set,
    // a failed panic is not retried.
    try {
        if (panicFunc) panicFunc(text);
    } catch (...) {
        Engine::Log::Error("[PanicOnExceptionInLog] " + Core::TextUtil::DescribeException(std::current_exception()));
    }
}

}  // namespace Varko
