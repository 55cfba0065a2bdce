#pragma once
// Measures how long the application takes to a playable home screen and how long uncached
// bundles take to arrive, and reports both as custom analytics events of the engine.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "assets/loading/NetworkReachability.h"

namespace Varko::Util {

/// Measures load times; holds no game state and never affects loading. Main thread only.
class LoadingTimeTracker final {
public:
    using EventValue = std::variant<std::string, float, int>;
    using EventData = std::vector<std::pair<std::string, EventValue>>;
    using QualityRange = std::vector<std::pair<std::string, float>>;

    /// Where the tracker reads time and device facts and sends its events. Every member may be
    /// empty: no clock reads the engine's real time, no reachability the engine's device facts,
    /// no scale is 0, no sink sends to the engine's analytics service.
    struct Environment {
        /// Real time in seconds since the application started (not slowed by the time scale).
        std::function<float()> realtimeSinceStartup;
        std::function<NetworkReachability()> reachability;
        /// The bundle manager's graphics scale.
        std::function<int()> graphicsScale;
        /// The engine's analytics service: one custom event (name, data in order).
        std::function<void(const std::string&, const EventData&)> sendCustomEvent;
    };

    LoadingTimeTracker();
    explicit LoadingTimeTracker(Environment environment);

    void SetEnvironment(Environment environment) { m_environment = std::move(environment); }

    void AppLoadingStarted();
    /// Sends "app_loading_complete" measured from `AppLoadingStarted`.
    void AppLoadingComplete();
    /// Records the start of a download that did not come from the cache.
    void BundleLoadingStarted(const std::string& bundleName, bool cached);
    /// Sends "bundle_loading_complete" when a start was recorded for the name.
    void BundleLoadingCompleted(const std::string& bundleName);
    [[nodiscard]] std::string NetworkType() const;

    /// The name of the last row whose threshold is at most the seconds; "Unknown" when none
    /// qualifies (negative or not-a-number times).
    [[nodiscard]] static std::string SelectQualityRange(const QualityRange& table, float seconds);
    /// One custom event to the engine's analytics service.
    static void SendToEngineAnalytics(const std::string& name, const EventData& data);

    [[nodiscard]] bool HasBundleStart(const std::string& bundleName) const { return m_bundleStartLoadingTime.contains(bundleName); }

private:
    [[nodiscard]] float Now() const;
    [[nodiscard]] int GraphicsScale() const;
    void Send(const std::string& name, const EventData& data) const;

    Environment m_environment;
    float m_timeSinceAppLoadingStarted = 0;
    std::map<std::string, float> m_bundleStartLoadingTime;
    QualityRange m_appLoadingQualityRange;
    QualityRange m_bundleLoadingQualityRange;
};

}  // namespace Varko::Util
