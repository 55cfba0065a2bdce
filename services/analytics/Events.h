#pragma once
// The client's analytics pipeline: design events, error events, backend user reports and web
// reports, buffered from the start and sent in batches through the environment web API.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/diagnostics/ILogObserver.h"
#include "engine/routines/Routine.h"
#include "services/analytics/BackendUserReportType.h"
#include "services/analytics/GMAErrorSeverity.h"

namespace BrisenKovald::Server {
class ITimeContext;
}
namespace Engine {
class RoutineHost;
}
namespace Varko::Services {
class MobileEnvironmentApi;
}

namespace Varko::Analytics {

/// Buffers what features record from the moment the game context is built; `Start` (after the
/// environment step, again after every restart) runs four routines that flush the buffers:
/// design events ("utilRegisterEvent"), error events (the same method), backend user reports
/// ("utilSendBackendUserReport", one per request) and web reports ("utilSendWebReport", one per
/// request). Each routine has at most one request in flight and waits for its callback, whatever
/// the outcome; replies are not read and a failed batch is not repeated.
///
/// Release builds send; debug builds only log each entry ("[Events] [DesignEvent] ...") and
/// drop it. At most `maxSentErrors` error events are sent per process; the rest are dropped.
///
/// As a log observer (registered by the game context after the consent step) it turns error,
/// assert and exception entries into error events. Main thread only.
class Events final : public Framework::ILogObserver {
public:
    /// `time` (the server clock) outlives the pipeline.
    explicit Events(const BrisenKovald::Server::ITimeContext& time);
    ~Events() override;
    Events(const Events&) = delete;
    Events& operator=(const Events&) = delete;

    /// A design event: an id of colon-separated parts, category first ("ads:watched").
    void GMAEvent(std::string eventId, float value = 0);
    void GMAError(std::string message, GMAErrorSeverity severity);
    /// In a build that sends, the text gets the server time in front: "HH:mm:ss.fff: text".
    void BackendUserReport(std::string report, BackendUserReportType type);
    /// The same prefix rule.
    void WebReport(std::string report);

    void OnLogMessage(std::string_view message, std::string_view stackTrace, Engine::LogType logType) override;

    /// Starts the four flush routines on `host`, in this order: backend user reports, web
    /// reports, design events, error events. Routines of an earlier `Start` that still run are
    /// stopped first. The environment is kept by the routines until they stop.
    void Start(std::shared_ptr<const Services::MobileEnvironmentApi> env, Engine::RoutineHost& host);

    [[nodiscard]] bool UseLog() const { return useLog; }
    [[nodiscard]] bool UseNetwork() const { return useNetwork; }
    [[nodiscard]] std::int32_t NumSentErrors() const { return numSentErrors; }
    [[nodiscard]] std::size_t PendingDesignEvents() const { return designEventBuffer.size(); }
    [[nodiscard]] std::size_t PendingErrorEvents() const { return errorEventBuffer.size(); }
    [[nodiscard]] std::size_t PendingBackendReports() const { return backendReportQueue.size(); }
    [[nodiscard]] std::size_t PendingWebReports() const { return webReportQueue.size(); }

    /// "HH:mm:ss.fff: " + text for a UTC time in milliseconds since 1970.
    [[nodiscard]] static std::string WithTimePrefix(std::int64_t utcMilliseconds, std::string_view text);

private:
    Engine::Routine BackendReportRoutine(std::shared_ptr<const Services::MobileEnvironmentApi> env);
    Engine::Routine WebReportRoutine(std::shared_ptr<const Services::MobileEnvironmentApi> env);
    Engine::Routine DesignEventRoutine(std::shared_ptr<const Services::MobileEnvironmentApi> env);
    Engine::Routine ErrorEventRoutine(std::shared_ptr<const Services::MobileEnvironmentApi> env);
    void StopRoutines();
    [[nodiscard]] std::string Prefixed(std::string report) const;

    const BrisenKovald::Server::ITimeContext& time;
    bool useLog;
    bool useNetwork;
    std::int32_t numSentErrors = 0;
    std::int32_t maxSentErrors = 10;
    std::deque<std::pair<std::string, BackendUserReportType>> backendReportQueue;
    std::deque<std::string> webReportQueue;
    std::vector<std::pair<std::string, float>> designEventBuffer;
    std::vector<std::pair<std::string, GMAErrorSeverity>> errorEventBuffer;
    // Raised by every write to the queue of the same name: its routine, parked at the ends of
    // frames, is asked about the queue only then.
    Engine::RoutineSignal backendReportWritten;
    Engine::RoutineSignal webReportWritten;
    Engine::RoutineSignal designEventWritten;
    Engine::RoutineSignal errorEventWritten;

    Engine::RoutineHost* host = nullptr;
    std::vector<Engine::RoutineHandle> routines;
};

}  // namespace Varko::Analytics
