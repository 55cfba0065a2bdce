#pragma once
// The engine log: every log line of the client goes through here and reaches the observers of
// `Log::MessageReceived` on the main thread, in registration order.

#include <exception>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/Format.h"

namespace Engine {

/// Kind of a log entry; the numbers are those the diagnostics and analytics record.
enum class LogType : int {
    Error = 0,
    Assert = 1,
    Warning = 2,
    Log = 3,
    Exception = 4,
};

[[nodiscard]] std::string_view ToString(LogType type);

/// Static log facade.
///
/// Threads: the entry points may be called from any thread. Entries written on the main thread
/// are delivered to the observers at once (the echo to the terminal is buffered, see `Flush`); entries from other threads are queued and delivered by `DeliverQueued`,
/// which the frame loop calls every frame on the main thread. Observers therefore always run on
/// the main thread.
class Log final {
public:
    /// (message, stack trace, type).
    using MessageEvent = Event<const std::string&, const std::string&, LogType>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Assertion(std::string_view message);
    /// An exception entry: its message is the exception's type and text, its stack trace the
    /// stack where it was caught (the thrower's frames are gone in C++).
    static void Exception(const std::exception& exception);
    static void Exception(std::exception_ptr exception);
    /// An exception entry with a stack trace taken earlier (where a routine or task caught it).
    static void Exception(std::exception_ptr exception, std::string_view stackTrace);
    /// The exception's type and text as an exception entry shows it ("std::runtime_error: boom").
    [[nodiscard]] static std::string Describe(std::exception_ptr exception);
    static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

    /// `Info(Format(pattern, args...))`, formatted straight into the line the observers get.
    template <typename... Args>
    static void InfoF(std::string_view pattern, const Args&... args) {
        WriteFormatted(LogType::Log, pattern, fmt::make_format_args(args...));
    }
    template <typename... Args>
    static void WarningF(std::string_view pattern, const Args&... args) {
        WriteFormatted(LogType::Warning, pattern, fmt::make_format_args(args...));
    }
    template <typename... Args>
    static void ErrorF(std::string_view pattern, const Args&... args) {
        WriteFormatted(LogType::Error, pattern, fmt::make_format_args(args...));
    }
    /// `Write` of `pattern` formatted as `Format` does (a malformed pattern is written as it stands).
    static void WriteFormatted(LogType type, std::string_view pattern, fmt::format_args args);

    /// The observers. Subscribe and unsubscribe on the main thread only.
    static MessageEvent& MessageReceived();

    /// Delivers entries queued by other threads, then writes the echo (`Flush`). Main thread only.
    static void DeliverQueued();
    /// Writes the echoed lines still buffered. The echo is written once a frame (the player calls
    /// this at the end of every frame), at once for an error, an assertion or an exception entry,
    /// and at exit. Main thread only; elsewhere it does nothing.
    static void Flush();

    /// Marks the calling thread as the main thread (the first thread to log is, by default).
    static void SetMainThread();
    [[nodiscard]] static bool IsMainThread();

    /// Whether entries are also written to standard output (on by default; tests turn it off).
    /// Turning it off writes what is buffered first.
    static void SetEcho(bool echo);

    /// The current stack as text, one frame per line.
    [[nodiscard]] static std::string CaptureStackTrace(int skipFrames = 1);
};

}  // namespace Engine
