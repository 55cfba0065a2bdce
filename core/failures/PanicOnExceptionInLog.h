#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/diagnostics/ILogObserver.h"

namespace Varko {

/// Turns the first exception entry of the log, from anywhere, into the panic: logs
/// "[PanicOnExceptionInLog] panicking..." and calls the panic action with the trimmed message, a
/// line feed and the trimmed stack trace. Every later entry passes without effect, so one process
/// panics once (the application entry registers one instance, first of the log observers).
class PanicOnExceptionInLog final : public Framework::ILogObserver {
public:
    using PanicFunc = std::function<void(const std::string&)>;

    explicit PanicOnExceptionInLog(PanicFunc panicFunc);

    void OnLogMessage(std::string_view message, std::string_view stackTrace, Engine::LogType logType) override;

    /// Whether the panic has happened.
    [[nodiscard]] bool Panicked() const { return panicked; }

private:
    bool panicked = false;
    PanicFunc panicFunc;
};

}  // namespace Varko
