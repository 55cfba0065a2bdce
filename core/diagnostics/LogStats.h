#pragma once

#include <cstdint>
#include <string_view>

#include "core/diagnostics/ILogObserver.h"

namespace Varko::Core {

/// Counts the log lines by kind: every line raises `NumMessages`, and errors, asserts, warnings
/// and exceptions raise their own count too. Registered by the application entry; main thread.
class LogStats final : public Framework::ILogObserver {
public:
    [[nodiscard]] std::int32_t NumMessages() const { return numMessages; }
    [[nodiscard]] std::int32_t NumWarnings() const { return numWarnings; }
    [[nodiscard]] std::int32_t NumErrors() const { return numErrors; }
    [[nodiscard]] std::int32_t NumAssertions() const { return numAssertions; }
    [[nodiscard]] std::int32_t NumExceptions() const { return numExceptions; }

    void OnLogMessage(std::string_view message, std::string_view stackTrace, Engine::LogType logType) override;

private:
    std::int32_t numMessages = 0;
    std::int32_t numWarnings = 0;
    std::int32_t numErrors = 0;
    std::int32_t numAssertions = 0;
    std::int32_t numExceptions = 0;
};

}  // namespace Varko::Core
