/*
 * Takes clock readings at start calls and turns the difference at completion into an analytics
 * event with a quality label. The application has a single start time, while bundles are keyed by
 * name so that several can load at once. Both completion methods send through Send, which picks
 * the environment's sink or the engine's service.
 */
#include "assets/loading/LoadingTimeTracker.h"

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "engine/Log.h"
#include "engine/SystemInfo.h"
#include "engine/Time.h"
#include "platform/analytics/EngineAnalytics.h"

namespace Varko::Util {

LoadingTimeTracker::LoadingTimeTracker() : LoadingTimeTracker(Environment{}) {}

LoadingTimeTracker::LoadingTimeTracker(Environment environment)
    : m_environment(std::move(environment)),
      m_appLoadingQualityRange{{"range_0_10", 0.0F}, {"range_10_20", 10.0F}, {"range_20_30", 20.0F}, {"range_30_inf", 30.0F}},
      m_bundleLoadingQualityRange{{"range_0_5", 0.0F}, {"range_5_10", 5.0F}, {"range_10_15", 10.0F}, {"range_15_inf", 15.0F}} {}

float LoadingTimeTracker::Now() const {
    return m_environment.realtimeSinceStartup ? m_environment.realtimeSinceStartup() : Engine::Time::RealtimeSinceStartup();
}

int LoadingTimeTracker::GraphicsScale() const { return m_environment.graphicsScale ? m_environment.graphicsScale() : 0; }

std::string LoadingTimeTracker::NetworkType() const {
    const auto reachability =
        m_environment.reachability ? m_environment.reachability() : Engine::SystemInfo::internetReachability();
    return std::string(NetworkWord(reachability));
}

void LoadingTimeTracker::SendToEngineAnalytics(const std::string& name, const EventData& data) {
    std::map<std::string, Platform::AnalyticsValue> values;
    // Copying into a map drops the order of the data, and a repeated key keeps its last value.
    for (const auto& [key, value] : data) {
        std::visit(
            [&values, &key](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::string>) {
                    values[key] = v;
                } else if constexpr (std::is_same_v<V, float>) {
                    values[key] = static_cast<double>(v);
                } else {
                    // Takes every alternative that is neither string nor float, at present int; a
                    // new non-numeric one needs its own branch.
                    values[key] = static_cast<std::int64_t>(v);
                }
            },
            value);
    }
    Platform::EngineAnalytics::CustomEvent(name, std::move(values));
}

void LoadingTimeTracker::Send(const std::string& name, const EventData& data) const {
    try {
        if (m_environment.sendCustomEvent) {
            m_environment.sendCustomEvent(name, data);
        } else {
            SendToEngineAnalytics(name, data);
        }
    } catch (const std::exception& e) {
        Engine::Log::Exception(e);
    }
}

std::string LoadingTimeTracker::SelectQualityRange(const QualityRange& table, float seconds) {
    // For 12.5 seconds in the application table, 30 and 20 are too high and 10 fits, giving
    // "range_10_20". A time of exactly 10 lands in the same row.
    for (auto it = table.rbegin(); it != table.rend(); ++it) {
        if (it->second <= seconds) return it->first;  // false for NaN
    }
    return "Unknown";
}

void LoadingTimeTracker::AppLoadingStarted() { m_timeSinceAppLoadingStarted = Now(); }

void LoadingTimeTracker::AppLoadingComplete() {
    // If AppLoadingStarted was not called, the start is 0 and the result is the clock's full
    // reading.
    const float seconds = Now() - m_timeSinceAppLoadingStarted;
    Send("app_loading_complete", {{"loadingTime", seconds},
                                  {"quality", SelectQualityRange(m_appLoadingQualityRange, seconds)},
                                  {"graphicsScale", GraphicsScale()},
                                  {"network", NetworkType()}});
}

void LoadingTimeTracker::BundleLoadingStarted(const std::string& bundleName, bool cached) {
    if (cached) return;
    // A second start under the same name replaces the first time.
    m_bundleStartLoadingTime[bundleName] = Now();
}

void LoadingTimeTracker::BundleLoadingCompleted(const std::string& bundleName) {
    const auto it = m_bundleStartLoadingTime.find(bundleName);
    // Covers bundles without a recorded start, such as one announced only as cached.
    if (it == m_bundleStartLoadingTime.end()) return;
    const float seconds = Now() - it->second;
    // Erased before sending, so a repeated completion reports nothing until a new start is
    // recorded.
    m_bundleStartLoadingTime.erase(it);
    Send("bundle_loading_complete", {{"bundleName", bundleName},
                                     {"loadingTime", seconds},
                                     {"quality", SelectQualityRange(m_bundleLoadingQualityRange, seconds)},
                                     {"graphicsScale", GraphicsScale()},
                                     {"network", NetworkType()}});
}

}  // namespace Varko::Util
