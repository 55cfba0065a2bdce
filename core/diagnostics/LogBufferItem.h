#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Log.h"

namespace Varko::Core {

/// One stored log line.
struct LogBufferItem {
    std::chrono::system_clock::time_point TimeUtc;
    /// The number of the frame in which the line was logged.
    std::int32_t FrameIdx = 0;
    Engine::LogType LogType = Engine::LogType::Log;
    std::string Message;
    /// Kept for errors, asserts and exceptions only.
    std::optional<std::string> StackTraceOrNull;
};

}  // namespace Varko::Core
