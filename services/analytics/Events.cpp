/*
 * Collects analytics records in four queues and empties them from four endless routines, one per
 * queue. A recording call just appends and raises the queue's signal; the routine then wakes at
 * the end of a frame, drains the queue and waits for the callback of one request before it makes
 * the next. Reports go out singly, design and error events in batches. The queues belong to the
 * object and not to the routines, so records made before Start, or between a stop and the next
 * Start, wait there.
 */
#include "services/analytics/Events.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/routines/RoutineHost.h"
#include "server/facade/ITimeContext.h"
#include "services/analytics/GMAEventTools.h"
#include "services/environment/MobileEnvironmentApi.h"

namespace Varko::Analytics {

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

// The result is a view into the caller's text and is valid no longer than that text. Text of white
// space alone gives an empty view.
std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(kWhiteSpace);
    // For two spaces, "ab" and one space, first is 2 and last is 3, so the length is 3 - 2 + 1 =
    // 2.
    return text.substr(first, last - first + 1);
}

/// Whether a stack line is a frame of the engine log itself (the call that wrote the entry),
/// demangled or not.
bool IsLoggerFrame(std::string_view line) {
    // The second pattern is the start of a mangled name, where each part follows its length: 6 for
    // Engine, 3 for Log.
    return line.find("Engine::Log::") != std::string_view::npos ||
           line.find("_ZN6Engine3Log") != std::string_view::npos;
}

/// Sends `request` through `method` and calls `done` when its callback has run, whatever the
/// outcome (at once for a method the back end did not enable).
template <typename TRequest>
void SendThen(const Services::MobileEnvironmentApi::Method<TRequest, Services::NoReplyBody>& method,
              const TRequest& request, std::function<void()> done) {
    using Callback = typename Services::WebRequest<TRequest, Services::NoReplyBody>::ReplyCallback;
    // The reply pointer is ignored, so success and failure both resume the waiting routine.
    // Without this call the routine would stay suspended and its queue would stop draining.
    method->Do(request, Callback([done = std::move(done)](const Services::NoReplyBody*) { done(); }));
}

}  // namespace

Events::Events(const BrisenKovald::Server::ITimeContext& time)
    : time(time), useLog(Engine::Application::IsDebugBuild()), useNetwork(!Engine::Application::IsDebugBuild()) {}

// The routines work on this object's queues, so they must not outlive it.
Events::~Events() { StopRoutines(); }

void Events::GMAEvent(std::string eventId, float value) {
    designEventBuffer.emplace_back(std::move(eventId), value);
    // Raised after the append, so the routine's condition finds the new entry.
    designEventWritten.Raise();
}

void Events::GMAError(std::string message, GMAErrorSeverity severity) {
    // A build that sends drops every error event past the cap when it flushes; holding no more
    // than can still be sent keeps the buffer bounded before `Start` (a flood of log errors
    // during start-up or maintenance) and sends exactly the same events.
    if (useNetwork && static_cast<std::int64_t>(errorEventBuffer.size()) >=
                          std::max<std::int64_t>(0, static_cast<std::int64_t>(maxSentErrors) - numSentErrors)) {
        // With 7 events sent and a cap of 10, three may wait and a fourth is dropped here.
        return;
    }
    errorEventBuffer.emplace_back(std::move(message), severity);
    errorEventWritten.Raise();
}

void Events::BackendUserReport(std::string report, BackendUserReportType type) {
    // The time is put in front now, so it tells when the report was made, not when it was sent.
    backendReportQueue.emplace_back(Prefixed(std::move(report)), type);
    backendReportWritten.Raise();
}

void Events::WebReport(std::string report) {
    webReportQueue.push_back(Prefixed(std::move(report)));
    webReportWritten.Raise();
}

std::string Events::Prefixed(std::string report) const {
    if (!useNetwork) return report;
    return WithTimePrefix(time.ServerTime(), report);
}

std::string Events::WithTimePrefix(std::int64_t utcMilliseconds, std::string_view text) {
    constexpr std::int64_t msPerDay = 24LL * 60 * 60 * 1000;
    // For example, 90,061,007 ms leaves 3,661,007 ms of the day, which prints as "01:01:01.007: ".
    std::int64_t ofDay = utcMilliseconds % msPerDay;
    // The remainder keeps the sign of a negative time: -1 becomes 86,399,999, or 23:59:59.999.
    if (ofDay < 0) ofDay += msPerDay;  // before 1970: still the time of that day
    const std::int64_t hours = ofDay / 3'600'000;
    const std::int64_t minutes = ofDay / 60'000 % 60;
    const std::int64_t seconds = ofDay / 1000 % 60;
    const std::int64_t millis = ofDay % 1000;
    return fmt::format("{:02}:{:02}:{:02}.{:03}: {}", hours, minutes, seconds, millis, text);
}

void Events::OnLogMessage(std::string_view message, std::string_view stackTrace, Engine::LogType logType) {
    GMAErrorSeverity severity;
    switch (logType) {
        case Engine::LogType::Error: severity = GMAErrorSeverity::error; break;
        case Engine::LogType::Assert:
        case Engine::LogType::Exception: severity = GMAErrorSeverity::critical; break;
        // Other log types make no event, so the Info lines written by the routines below do not
        // feed back into the error queue.
        default: return;
    }
    std::string text(Trim(message));
    if (!stackTrace.empty()) {
        std::string_view trace = stackTrace;
        const std::size_t lineEnd = trace.find('\n');
        if (IsLoggerFrame(trace.substr(0, lineEnd))) {
            // At most one leading line is removed. A one-line trace needs its own case: npos + 1
            // wraps to 0, and substr would keep the logger frame.
            trace = lineEnd == std::string_view::npos ? std::string_view{} : trace.substr(lineEnd + 1);
        }
        text += '\n';
        text += trace;
    }
    GMAError(std::move(text), severity);
}

void Events::Start(std::shared_ptr<const Services::MobileEnvironmentApi> env, Engine::RoutineHost& routineHost) {
    // Comes first for two reasons: two routines must not drain the same queue, and StopRoutines
    // clears the host that the next line sets.
    StopRoutines();
    host = &routineHost;
    routines.push_back(routineHost.StartRoutine(BackendReportRoutine(env)));
    routines.push_back(routineHost.StartRoutine(WebReportRoutine(env)));
    routines.push_back(routineHost.StartRoutine(DesignEventRoutine(env)));
    routines.push_back(routineHost.StartRoutine(ErrorEventRoutine(std::move(env))));
}

void Events::StopRoutines() {
    // A host that went away has stopped its routines already; only running ones are stopped.
    for (const auto& handle : routines) {
        if (host && handle.IsRunning()) host->StopRoutine(handle);
    }
    routines.clear();
    host = nullptr;
}

Engine::Routine Events::BackendReportRoutine(std::shared_ptr<const Services::MobileEnvironmentApi> env) {
    for (;;) {
        while (!backendReportQueue.empty()) {
            // The entry leaves the queue before the wait below, because recording calls may append
            // to the queue while the request is in flight.
            auto [report, type] = std::move(backendReportQueue.front());
            backendReportQueue.pop_front();
            if (useLog) {
                Engine::Log::InfoF("[Events] [BackendUserReport] message: \"{0}\", type: {1}", report, ToString(type));
            }
            if (useNetwork && env) {
                Services::BackendUserReportRequest request;
                request.event = ToString(type);
                request.address = "";
                // Moves the text out, so the log line above has to come first.
                request.details = std::move(report);
                // Capturing by reference works because the request lives in the suspended
                // routine's frame until the callback has run.
                co_await Engine::WaitForCallback(
                    [&](std::function<void()> done) { SendThen(env->SendBackendUserReport, request, std::move(done)); });
            }
        }
        // Reached with an empty queue; reports added during a request were already picked up by
        // the inner loop.
        co_await Engine::EndOfFrameWhen(backendReportWritten, [this] { return !backendReportQueue.empty(); });
    }
}

Engine::Routine Events::WebReportRoutine(std::shared_ptr<const Services::MobileEnvironmentApi> env) {
    for (;;) {
        while (!webReportQueue.empty()) {
            std::string report = std::move(webReportQueue.front());
            webReportQueue.pop_front();
            if (useLog) Engine::Log::Info("[Events] [WebReport] message: \"" + report + "\"");
            if (useNetwork && env) {
                Services::WebReportRequest request;
                request.message = std::move(report);
                // One report per wait, so web reports are sent in the order they were recorded.
                co_await Engine::WaitForCallback(
                    [&](std::function<void()> done) { SendThen(env->SendWebReport, request, std::move(done)); });
            }
        }
        co_await Engine::EndOfFrameWhen(webReportWritten, [this] { return !webReportQueue.empty(); });
    }
}

Engine::Routine Events::DesignEventRoutine(std::shared_ptr<const Services::MobileEnvironmentApi> env) {
    for (;;) {
        while (!designEventBuffer.empty()) {
            std::vector<std::pair<std::string, float>> batch;
            // Takes the whole buffer and leaves an empty one, so events recorded during the wait
            // form the next batch and do not disturb this one.
            batch.swap(designEventBuffer);
            if (useLog) {
                for (const auto& [eventId, value] : batch) {
                    Engine::Log::InfoF("[Events] [DesignEvent] eventId: \"{0}\", value: {1} ", eventId, value);
                }
            }
            if (useNetwork && env) {
                Services::GMARegisterDesignEventsRequest request;
                // One time serves the whole batch: it is the time of the flush, not of each event.
                const std::int32_t clientTs = GMAEventTools::ToUnixTime();
                request.events.reserve(batch.size());
                for (auto& [eventId, value] : batch) {
                    Services::GMADesignEvent record;
                    record.clientTs = clientTs;
                    record.eventId = std::move(eventId);
                    record.value = value;
                    request.events.push_back(std::move(record));
                }
                co_await Engine::WaitForCallback(
                    [&](std::function<void()> done) { SendThen(env->RegisterDesignEvent, request, std::move(done)); });
            }
        }
        co_await Engine::EndOfFrameWhen(designEventWritten, [this] { return !designEventBuffer.empty(); });
    }
}

Engine::Routine Events::ErrorEventRoutine(std::shared_ptr<const Services::MobileEnvironmentApi> env) {
    for (;;) {
        while (!errorEventBuffer.empty()) {
            std::vector<std::pair<std::string, GMAErrorSeverity>> batch;
            // The swap also frees the room that GMAError measures by the buffer's size; the count
            // below takes it up again before the routine waits.
            batch.swap(errorEventBuffer);
            if (useLog) {
                for (const auto& [message, severity] : batch) {
                    Engine::Log::InfoF("[Events] [ErrorEvent] message: \"{0}\", severity: {1} ", message,
                                       ToString(severity));
                }
            }
            if (useNetwork && env && numSentErrors < maxSentErrors) {
                // Past the cap the rest of the batch, and every later error event, is dropped.
                const auto count = static_cast<std::size_t>(
                    std::min<std::int64_t>(static_cast<std::int64_t>(batch.size()), maxSentErrors - numSentErrors));
                // Counted before the request goes out, so a failed batch uses up the cap too and
                // GMAError sees the smaller room during the wait. With 8 sent and 2 in the batch
                // the count reaches 10, and no further error is stored.
                numSentErrors += static_cast<std::int32_t>(count);
                Services::GMARegisterErrorEventsRequest request;
                const std::int32_t clientTs = GMAEventTools::ToUnixTime();
                request.events.reserve(count);
                for (std::size_t i = 0; i < count; ++i) {
                    Services::GMAErrorEvent record;
                    record.clientTs = clientTs;
                    record.severity = ToString(batch[i].second);
                    record.message = std::move(batch[i].first);
                    request.events.push_back(std::move(record));
                }
                co_await Engine::WaitForCallback(
                    [&](std::function<void()> done) { SendThen(env->RegisterErrorEvent, request, std::move(done)); });
            }
        }
        // Once the cap is used up, a sending build neither stores errors nor raises this signal,
        // so the routine stays parked here.
        co_await Engine::EndOfFrameWhen(errorEventWritten, [this] { return !errorEventBuffer.empty(); });
    }
}

}  // namespace Varko::Analytics
