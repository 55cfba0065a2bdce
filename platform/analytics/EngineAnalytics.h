#pragma once
// Stand-in of the engine maker's analytics service: custom events by name with a map of values,
// and the service's user id. It records every event it receives.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <variant>

namespace Platform {

/// What the service answers to an event.
enum class AnalyticsResult : int {
    Ok = 0,
    NotInitialized = 1,
    AnalyticsDisabled = 2,
    TooManyItems = 3,
    SizeLimitReached = 4,
    TooManyRequests = 5,
    InvalidData = 6,
    UnsupportedPlatform = 7,
};

using AnalyticsValue = std::variant<bool, std::int64_t, double, std::string>;

struct AnalyticsCustomEvent {
    std::string name;
    std::map<std::string, AnalyticsValue> data;
    friend bool operator==(const AnalyticsCustomEvent&, const AnalyticsCustomEvent&) = default;
};

/// Main thread only.
class EngineAnalytics final {
public:
    EngineAnalytics() = delete;

    /// The most events kept; older ones are dropped first.
    static constexpr std::size_t kMaxRecordedEvents = 1000;
    /// Records the event and answers `Ok`.
    static AnalyticsResult CustomEvent(std::string name, std::map<std::string, AnalyticsValue> data = {});

    /// The id the service knows this installation by: made once per process (tests set it).
    [[nodiscard]] static const std::string& UserId();
    static void SetUserId(std::string userId);

    /// What was received, oldest first (at most `kMaxRecordedEvents`).
    [[nodiscard]] static const std::deque<AnalyticsCustomEvent>& ReceivedEvents();
    /// Forgets the events; the user id stays.
    static void Reset();
};

[[nodiscard]] std::string ToString(AnalyticsResult result);

}  // namespace Platform
