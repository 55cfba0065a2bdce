#include "engine/Log.h"

#include <execinfo.h>

#include <atomic>
#include <cstdio>
#include <mutex>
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
    std::atomic<bool> echo{true};
    std::mutex mainMutex;
    std::thread::id mainThread{};
    bool mainSet = false;
};

State& GetState() {
    static State* state = new State();  // never destroyed: logging may happen during static teardown
    return *state;
}

std::string Demangle(const char* name) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string result = status == 0 && demangled ? demangled : name;
    std::free(demangled);
    return result;
}

void Echo(const Entry& entry) {
    if (!GetState().echo.load(std::memory_order_relaxed)) return;
    FILE* out = entry.type == LogType::Log ? stdout : stderr;
    const char* prefix = "";
    switch (entry.type) {
        case LogType::Error: prefix = "ERROR "; break;
        case LogType::Assert: prefix = "ASSERT "; break;
        case LogType::Warning: prefix = "WARNING "; break;
        case LogType::Exception: prefix = "EXCEPTION "; break;
        case LogType::Log: break;
    }
    std::fprintf(out, "%s%s\n", prefix, entry.message.c_str());
    if (entry.type == LogType::Exception && !entry.stackTrace.empty()) {
        std::fprintf(out, "%s\n", entry.stackTrace.c_str());
    }
    std::fflush(out);
}

void Deliver(const Entry& entry) {
    Echo(entry);
    GetState().event.Invoke(entry.message, entry.stackTrace, entry.type);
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
    Entry entry{std::string(message), std::string(stackTrace), type};
    if (IsMainThread()) {
        Deliver(entry);
    } else {
        std::lock_guard lock(GetState().queueMutex);
        GetState().queue.push_back(std::move(entry));
    }
}

Log::MessageEvent& Log::MessageReceived() { return GetState().event; }

void Log::DeliverQueued() {
    std::vector<Entry> entries;
    {
        std::lock_guard lock(GetState().queueMutex);
        entries.swap(GetState().queue);
    }
    for (const auto& entry : entries) Deliver(entry);
}

void Log::SetMainThread() {
    auto& state = GetState();
    std::lock_guard lock(state.mainMutex);
    state.mainThread = std::this_thread::get_id();
    state.mainSet = true;
}

bool Log::IsMainThread() {
    auto& state = GetState();
    std::lock_guard lock(state.mainMutex);
    if (!state.mainSet) {
        state.mainThread = std::this_thread::get_id();
        state.mainSet = true;
    }
    return state.mainThread == std::this_thread::get_id();
}

void Log::SetEcho(bool echo) { GetState().echo.store(echo, std::memory_order_relaxed); }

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
