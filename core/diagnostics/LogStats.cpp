/*
 * Raises the total for every line before sorting by kind, so plain messages, and kinds not named
 * in the switch, show up in the total alone.
 */
#include "core/diagnostics/LogStats.h"

namespace Varko::Core {

void LogStats::OnLogMessage(std::string_view, std::string_view, Engine::LogType logType) {
    ++numMessages;
    switch (logType) {
        case Engine::LogType::Error: ++numErrors; break;
        case Engine::LogType::Assert: ++numAssertions; break;
        case Engine::LogType::Warning: ++numWarnings; break;
        case Engine::LogType::Exception: ++numExceptions; break;
        case Engine::LogType::Log: break;
    }
}

}  // namespace Varko::Core
