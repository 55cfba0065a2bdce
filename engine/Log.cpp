#include "engine/Log.h"

#include <execinfo.h>

#include <atomic>
#include <cstdlib>
#include <cstdio>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <typeinfo>
#include <vector>

#include <cxxabi.h>

namespace Engine {
namespace {

struct Entry {
    std::string message;
    std::string stackTrace;
    LogType type;
};

struct State {
    Log::MessageEvent event;
    std::mutex queueMutex;
    std::vector<Entry> queue;
    // Whether `queue` may hold entries: set under the lock with every entry, so the frame's
    // delivery takes the lock only when another thread has written.
    std::atomic<bool> queued{false};
    std::atomic<bool> echo{true};
    // The main thread's id, or the default id while none is known: read without a lock on
    // every entry.
    std::atomic<std::thread::id> mainThread{};
    // Echoed text not yet written, and the stream it goes to. Main thread only: entries reach
    // the echo only where they are delivered.
    std::string pending;
    FILE* pendingStream = nullptr;
    // The text of the main thread's entry being delivered, kept between entries; busy while it
    // is read by the observers.
    std::string line;
    bool lineBusy = false;
};
static_assert(std::atomic<std::thread::id>::is_always_lock_free);

// A frame of the client's busiest lines stays well below this; past it the text is written at
// once, so a flood never holds much memory.
constexpr std::size_t kMaxPendingBytes = 64u * 1024u;

void WritePending(State& state) {
    if (state.pending.empty() || !state.pendingStream) return;
    std::fwrite(state.pending.data(), 1, state.pending.size(), state.pendingStream);
    std::fflush(state.pendingStream);
    state.pending.clear();
}

State*& StatePointer() {
    static State* state = nullptr;
    return state;
}

void FlushAtExit() {
    // exit() runs this on the thread that called it, the main thread in the client.
    if (State* state = StatePointer()) WritePending(*state);
}

State& GetState() {
    static State* state = [] {
        auto* created = new State();  // never destroyed: logging may happen during static teardown
        StatePointer() = created;
        std::atexit(&FlushAtExit);
        return created;
    }();
    return *state;
}

std::string Demangle(const char* name) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string result = status == 0 && demangled ? demangled : name;
    std::free(demangled);
    return result;
}

// Lines are formatted into a buffer and written once a frame (`Log::Flush`), at once for an
// error, an assertion or an exception, and at exit; the text is cut at a NUL as a C string is.
void Echo(const std::string& message, const std::string& stackTrace, LogType type) {
    State& state = GetState();
    if (!state.echo.load(std::memory_order_relaxed)) return;
    FILE* out = type == LogType::Log ? stdout : stderr;
    std::string_view prefix;
    switch (type) {
        case LogType::Error: prefix = "ERROR "; break;
        case LogType::Assert: prefix = "ASSERT "; break;
        case LogType::Warning: prefix = "WARNING "; break;
        case LogType::Exception: prefix = "EXCEPTION "; break;
        case LogType::Log: break;
    }
    // The two streams may share a terminal: keep their lines in order.
    if (state.pendingStream != out) {
        WritePending(state);
        state.pendingStream = out;
    }
    state.pending += prefix;
    state.pending += std::string_view(message.c_str());
    state.pending += '\n';
    if (type == LogType::Exception && !stackTrace.empty()) {
        state.pending += std::string_view(stackTrace.c_str());
        state.pending += '\n';
    }
    const bool urgent = type == LogType::Error || type == LogType::Assert || type == LogType::Exception;
    if (urgent || state.pending.size() >= kMaxPendingBytes) WritePending(state);
}

void Deliver(const std::string& message, const std::string& stackTrace, LogType type) {
    Echo(message, stackTrace, type);
    GetState().event.Invoke(message, stackTrace, type);
}

/// Delivers one entry of the main thread whose text `fill` appends to an empty string. The text
/// goes into a buffer kept between entries, so a line costs no allocation of its own; an entry
/// written while one is being delivered (by an observer) gets a string of its own, since the
/// outer one is still being read.
template <typename Fill>
void DeliverOnMain(const Fill& fill, const std::string& stackTrace, LogType type) {
    State& state = GetState();
    if (state.lineBusy) {
        std::string own;
        fill(own);
        Deliver(own, stackTrace, type);
        return;
    }
    state.lineBusy = true;
    struct Release {
        State& state;
        ~Release() { state.lineBusy = false; }
    } release{state};
    state.line.clear();
    fill(state.line);
    Deliver(state.line, stackTrace, type);
    // A rare very long line does not keep its memory.
    if (state.line.capacity() > 4096) std::string().swap(state.line);
}

/// Appends `pattern` formatted with `args` to `out`, or the pattern as it stands when it is
/// malformed (as `Format` does).
void FormatInto(std::string& out, std::string_view pattern, fmt::format_args args) {
    const std::size_t start = out.size();
    try {
#if defined(__clang__)
        // The system's fmt library is built by GCC, and clang names its buffer formatter apart (a
        // link error): under clang a line is formatted through the library's string formatter.
        out += fmt::vformat(pattern, args);
#else
        fmt::vformat_to(std::back_inserter(out), pattern, args);
#endif
    } catch (const std::runtime_error&) {  // fmt::format_error
        out.resize(start);
        out += pattern;
    }
}

}  // namespace

std::string_view ToString(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

void Log::Info(std::string_view message) { Write(LogType::Log, message); }
void Log::Warning(std::string_view message) { Write(LogType::Warning, message); }
void Log::Error(std::string_view message) { Write(LogType::Error, message); }
void Log::Assertion(std::string_view message) { Write(LogType::Assert, message, CaptureStackTrace(2)); }

void Log::Exception(const std::exception& exception) {
    Write(LogType::Exception, Demangle(typeid(exception).name()) + ": " + exception.what(), CaptureStackTrace(2));
}

void Log::Exception(std::exception_ptr exception) {
    try {
        if (exception) std::rethrow_exception(exception);
        Write(LogType::Exception, "unknown exception", CaptureStackTrace(2));
    } catch (const std::exception& e) {
        Write(LogType::Exception, Demangle(typeid(e).name()) + ": " + e.what(), CaptureStackTrace(2));
    } catch (...) {
        Write(LogType::Exception, "unknown exception", CaptureStackTrace(2));
    }
}

void Log::Exception(std::exception_ptr exception, std::string_view stackTrace) {
    if (stackTrace.empty()) {
        Write(LogType::Exception, Describe(exception), CaptureStackTrace(2));
    } else {
        Write(LogType::Exception, Describe(exception), stackTrace);
    }
}

std::string Log::Describe(std::exception_ptr exception) {
    try {
        if (exception) std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return Demangle(typeid(e).name()) + ": " + e.what();
    } catch (...) {
    }
    return "unknown exception";
}

void Log::Write(LogType type, std::string_view message, std::string_view stackTrace) {
    if (IsMainThread()) {
        static const std::string kNoStackTrace;
        const auto fill = [message](std::string& out) { out += message; };
        if (stackTrace.empty()) {
            DeliverOnMain(fill, kNoStackTrace, type);
        } else {
            DeliverOnMain(fill, std::string(stackTrace), type);
        }
        return;
    }
    Entry entry{std::string(message), std::string(stackTrace), type};
    std::lock_guard lock(GetState().queueMutex);
    GetState().queue.push_back(std::move(entry));
    GetState().queued.store(true, std::memory_order_release);
}

void Log::WriteFormatted(LogType type, std::string_view pattern, fmt::format_args args) {
    if (IsMainThread()) {
        static const std::string kNoStackTrace;
        DeliverOnMain([&](std::string& out) { FormatInto(out, pattern, args); }, kNoStackTrace, type);
        return;
    }
    std::string text;
    FormatInto(text, pattern, args);
    Write(type, text);
}

Log::MessageEvent& Log::MessageReceived() { return GetState().event; }

void Log::DeliverQueued() {
    std::vector<Entry> entries;
    if (GetState().queued.load(std::memory_order_acquire)) {
        std::lock_guard lock(GetState().queueMutex);
        entries.swap(GetState().queue);
        GetState().queued.store(false, std::memory_order_relaxed);
    }
    for (const auto& entry : entries) Deliver(entry.message, entry.stackTrace, entry.type);
    Flush();
}

void Log::Flush() {
    if (IsMainThread()) WritePending(GetState());
}

void Log::SetMainThread() {
    auto& state = GetState();
    if (IsMainThread()) WritePending(state);  // text buffered by the old main thread
    state.mainThread.store(std::this_thread::get_id(), std::memory_order_release);
}

bool Log::IsMainThread() {
    auto& state = GetState();
    const std::thread::id self = std::this_thread::get_id();
    std::thread::id main = state.mainThread.load(std::memory_order_acquire);
    if (main == std::thread::id{}) {
        // The first thread to ask becomes the main thread.
        if (state.mainThread.compare_exchange_strong(main, self, std::memory_order_acq_rel)) return true;
    }
    return main == self;
}

void Log::SetEcho(bool echo) {
    if (!echo) Flush();
    GetState().echo.store(echo, std::memory_order_relaxed);
}

std::string Log::CaptureStackTrace(int skipFrames) {
    void* frames[64];
    const int count = ::backtrace(frames, 64);
    char** symbols = ::backtrace_symbols(frames, count);
    std::string text;
    for (int i = skipFrames; i < count; ++i) {
        if (!text.empty()) text += '\n';
        text += "  at ";
        text += symbols ? symbols[i] : "?";
    }
    std::free(symbols);
    return text;
}

}  // namespace Engine
