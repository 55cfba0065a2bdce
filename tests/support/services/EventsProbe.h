#pragma once
// The analytics pipeline in its logging mode, with what it logged read back: design events and
// backend user reports as the features recorded them.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/routines/RoutineHost.h"
#include "server/facade/ITimeContext.h"
#include "services/analytics/Events.h"
#include "tests/support/EngineTestFixture.h"

namespace VarkoTest {

/// Each recorded entry is logged by the pipeline at the end of the frame in which it was
/// recorded; step a frame before reading.
class EventsProbe {
public:
    EventsProbe() : events((Engine::Application::SetDebugBuild(true), clock)) { events.Start(nullptr, host); }

    /// Design event ids, oldest first.
    [[nodiscard]] std::vector<std::string> DesignEvents() const { return Values("[Events] [DesignEvent] eventId: \""); }
    /// Backend user report texts, oldest first.
    [[nodiscard]] std::vector<std::string> BackendReports() const {
        return Values("[Events] [BackendUserReport] message: \"");
    }
    [[nodiscard]] bool HasDesignEvent(const std::string& id) const {
        for (const auto& e : DesignEvents()) {
            if (e == id) return true;
        }
        return false;
    }

    class Clock final : public BrisenKovald::Server::ITimeContext {
    public:
        std::int64_t SystemTime() const override { return 0; }
        std::int64_t GameTime() const override { return 0; }
        std::int64_t ServerTime() const override { return 0; }
    };

    LogRecorder log;
    Clock clock;
    Engine::RoutineHost host;
    Varko::Analytics::Events events;

private:
    [[nodiscard]] std::vector<std::string> Values(const std::string& prefix) const {
        std::vector<std::string> values;
        for (const auto& entry : log.entries) {
            if (entry.message.rfind(prefix, 0) != 0) continue;
            const std::string rest = entry.message.substr(prefix.size());
            // Reports end with `", type: Payment`, design events with `", value: 0 `.
            values.push_back(rest.substr(0, rest.rfind("\", ")));
        }
        return values;
    }
};

}  // namespace VarkoTest
