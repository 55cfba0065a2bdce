/*
 * Measures how long each screen metric runs and how much of the session is idle, keeps the totals
 * in the stored settings and reports them once the session is over. Enter and exit calls turn
 * activity and startTimes into seconds in timings; losing focus banks what is still running and
 * stores it with the UTC time, and gaining focus reads both back. OnGameStarted compares that time
 * with sessionDt and either reports and clears the totals or lets them grow. Reporting is off
 * until a client configuration enables it, so HandleClientConfig has to run before OnGameStarted
 * for a report to go out.
 */
#include "services/screentime/ScreenTimeManager.h"

#include <charconv>
#include <system_error>

#include "core/client/ServerClient.h"
#include "core/config/ClientConfig.h"
#include "core/config/ClientConfigSection.h"
#include "services/screentime/ILocationProgress.h"
#include "services/screentime/ScreenTimeMetricConfig.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/json/Json.h"
#include "engine/storage/StoredSettings.h"
#include "platform/analytics/EngineAnalytics.h"
#include "services/analytics/Events.h"

namespace Varko::Framework {
namespace {

// The kind sits in the top two bits, above the ticks. The largest date, about 3.16e18 ticks, stays
// below 2^62, about 4.61e18, so setting or clearing these bits leaves the date unchanged.
constexpr std::int64_t kKindMask = std::int64_t{3} << 62;
constexpr std::int64_t kUtcKind = std::int64_t{1} << 62;
constexpr std::int64_t kMaxDateTicks = 3'155'378'975'999'999'999;  // 9999-12-31T23:59:59.9999999

float Now() { return Engine::Time::TimeSinceStart(); }

/// Shortest text that reads back to the same float, with a point, whatever the locale.
std::string FloatText(float value) {
    // The shortest form of a float is well under 32 characters, so to_chars cannot run out of room
    // here.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The whole text has to be a number: "12.5" passes, "12.5s" and an empty text do not, and value
// then keeps what it had.
bool TryParseFloat(std::string_view text, float& value) {
    float parsed = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
    value = parsed;
    return true;
}

}  // namespace

ScreenTimeManager::ScreenTimeManager(Client::ServerClient& client, const ILocationProgress& locationManager,
                                     Analytics::Events& events, Engine::StoredSettings& prefs)
    : locationManager(locationManager), events(events), prefs(prefs) {
    client.RegisterClientConfigHandler(
        [this](const std::shared_ptr<const Client::ClientConfig>& config) { HandleClientConfig(config); });
    focusSubscription = Engine::Application::FocusChanged().Subscribe([this](bool focused) { OnFocusChanged(focused); });
    quitSubscription = Engine::Application::Quitting().Subscribe([this] { OnQuit(); });
    focusOnTime = Now();
    prevSomeActionTime = Now();
    // Loads the last run's totals and store time, from which OnGameStarted decides whether that
    // session goes on.
    ReadFromPrefs();
}

ScreenTimeManager::~ScreenTimeManager() {
    // Both handlers capture this, so the subscriptions must not outlive the manager.
    Engine::Application::FocusChanged().Unsubscribe(focusSubscription);
    Engine::Application::Quitting().Unsubscribe(quitSubscription);
}

// Only notes the start; the seconds are added at exit or focus loss. Once valid is false, only
// OnGameStarted sets it back, so one unpaired call spoils the rest of the session.
void ScreenTimeManager::EnterMetric(GameTimeMetric metric) {
    if (IsActive(metric)) {
        valid = false;
        return;
    }
    activity[metric] = true;
    startTimes[metric] = Now();
    Engine::Log::InfoF("[ScreenTimeManager][EnterMetric] {0} {1}", ToString(metric), TimeFor(metric));
}

void ScreenTimeManager::ExitMetric(GameTimeMetric metric) {
    if (!IsActive(metric)) {
        valid = false;
        return;
    }
    activity[metric] = false;
    // The start time may have moved since EnterMetric, through Actualise or RestartActive, so this
    // adds just the part not yet counted.
    const float delta = Now() - startTimes[metric];
    if (delta > 0) AddTime(metric, delta);
    Engine::Log::InfoF("[ScreenTimeManager][ExitMetric] {0}  {1}", ToString(metric), TimeFor(metric));
}

void ScreenTimeManager::SomeActionDone() {
    const float now = Now();
    const float gap = now - prevSomeActionTime;
    // With the timeout at 60, a gap of 75 seconds adds 75 to the idle time, and a gap of 45 adds
    // nothing.
    if (gap > static_cast<float>(idleTimeout)) AddTime(GameTimeMetric::idle_time, gap);
    prevSomeActionTime = now;
}

void ScreenTimeManager::OnGameStarted() {
    if (valid) {
        // focusOffDate is what ReadFromPrefs last found. When no date could be read it is 0, so
        // the gap is huge and the session counts as over. With sessionDt at 300, a gap of 299
        // seconds continues the session and one of 301 ends it.
        const std::int64_t elapsedTicks = Engine::Time::UtcNowTicks() - focusOffDate;
        if (elapsedTicks > static_cast<std::int64_t>(sessionDt) * Engine::Time::TicksPerSecond) {
            // The report must come before the clearing. The totals go even when TryTellServer
            // decides to send nothing.
            TryTellServer();
            timings.clear();
            // Metrics still running count towards the new session from this moment.
            RestartActive(Now());
            WriteToPrefs();
        }
        return;
    }
    // An invalid session is dropped without a report. Activity is cleared too, so a metric entered
    // earlier must be entered again before its exit, or the new session becomes invalid as well.
    valid = true;
    activity.clear();
    timings.clear();
    startTimes.clear();
    WriteToPrefs();
}

void ScreenTimeManager::HandleClientConfig(const std::shared_ptr<const Client::ClientConfig>& config) {
    // Without a configuration or this section every setting stays as it is.
    if (!config || !config->HasSection(Client::ClientConfig::kTimeMetricConfig)) return;
    const auto section = Client::Section<ScreenTimeMetricConfig>(*config, Client::ClientConfig::kTimeMetricConfig);
    if (section.idleProportionCutoff != 0) idleProportionCutoff = section.idleProportionCutoff;
    if (section.sessionDt != 0) sessionDt = section.sessionDt;
    if (section.idleTimeout != 0) idleTimeout = section.idleTimeout;
    if (section.longSessionIgnore != 0) longSessionIgnore = static_cast<float>(section.longSessionIgnore);
    // An empty list does replace the classes, and TryTellServer then sends no class events.
    if (section.statisticDivisionSessionTimings) statisticdDivisionSessionTimings = *section.statisticDivisionSessionTimings;
    // Taken even when false, so a configuration can switch reporting off.
    enabled = section.enabled;
    sendToEngineAnalytics = section.sendToEngineAnalytics;
}

void ScreenTimeManager::OnFocusChanged(bool focused) {
    Engine::Log::InfoF("[ScreenTimeManager][OnFocusChanged]   {0}     {1}", focused, Now());
    if (focused) {
        focusOnTime = Now();
        // Replaces the totals in memory with the stored ones and refreshes focusOffDate for the
        // next OnGameStarted.
        ReadFromPrefs();
        Reactivate();
        return;
    }
    const float inFocus = Now() - focusOnTime;
    if (inFocus > 0) AddTime(GameTimeMetric::total_time, inFocus);
    // Running metrics and the last idle gap must be added before the write, or the stored totals
    // would lack them.
    Actualise();
    WriteToPrefs();
}

// Stores nothing: totals reach the stored settings through WriteToPrefs, at focus loss or game
// start.
void ScreenTimeManager::OnQuit() { Engine::Log::Info("[ScreenTimeManager][OnQuit]"); }

bool ScreenTimeManager::IsActive(GameTimeMetric metric) const {
    const auto it = activity.find(metric);
    return it != activity.end() && it->second;
}

float ScreenTimeManager::TimeFor(GameTimeMetric metric) const {
    const auto it = timings.find(metric);
    return it == timings.end() ? 0.0F : it->second;
}

// Accepts negative seconds as well; a total below 0 makes TryTellServer drop the whole report.
void ScreenTimeManager::AddTime(GameTimeMetric metric, float seconds) { timings[metric] += seconds; }

void ScreenTimeManager::Reactivate() {
    // Without this the time away from the game would count as an idle gap at the next action.
    prevSomeActionTime = Now();
    RestartActive(Now());
}

// Moving each start to now keeps a span from being counted twice. A metric entered at 100 with
// focus lost at 130 gets 30; if focus returns at 200, Reactivate sets the start to 200, and an
// exit at 210 adds 10, for a total of 40.
void ScreenTimeManager::Actualise() {
    SomeActionDone();
    const float now = Now();
    for (const auto& [metric, active] : activity) {
        if (!active) continue;
        const float delta = now - startTimes[metric];
        if (delta > 0) AddTime(metric, delta);
        startTimes[metric] = now;
    }
}

void ScreenTimeManager::RestartActive(float now) {
    for (const auto& [metric, active] : activity) {
        if (active) startTimes[metric] = now;
    }
}

void ScreenTimeManager::ReadFromPrefs() {
    focusOffDate = 0;
    if (prefs.HasKey(PREFS_SCREENTRACKING_F_OFF_DATE)) {
        std::int64_t ticks = 0;
        if (TryDecodeDate(prefs.GetString(PREFS_SCREENTRACKING_F_OFF_DATE), ticks)) {
            focusOffDate = ticks;
        } else {
            Engine::Log::Error("[ScreenTimeManager][ReadFromPrefs]   DateTime read problem");
        }
    }
    const std::string text = prefs.GetString(PREFS_SCREENTRACKING, "");
    timings.clear();
    if (text.empty()) return;
    try {
        const Engine::Json::Value object = Engine::Json::Parse(text);
        if (!object.is_object()) throw Engine::JsonParseException("not an object");
        for (const auto& [name, value] : object.items()) {
            GameTimeMetric metric{};
            // A name that is no metric is skipped, and the other totals still load.
            if (!TryParse(name, metric)) continue;
            float seconds = 0;
            // SerializeTimings writes the seconds as strings; plain JSON numbers are accepted too.
            if (value.is_string()) {
                if (!TryParseFloat(value.get_ref<const std::string&>(), seconds)) {
                    throw Engine::JsonParseException("not a number");
                }
            } else if (value.is_number()) {
                seconds = value.get<float>();
            } else {
                throw Engine::JsonParseException("not a number");
            }
            timings[metric] = seconds;
        }
        Engine::Log::Info("[ScreenTimeManager][ReadFromPrefs]   " + text + "  ");
    } catch (const std::exception&) {
        Engine::Log::Error("[ScreenTimeManager][ReadFromPrefs]   cant  read " + text);
    }
}

void ScreenTimeManager::WriteToPrefs() {
    // Clearing here makes an invalid session read back as empty after the next focus gain.
    if (!valid) {
        activity.clear();
        timings.clear();
        startTimes.clear();
    }
    const std::string text = SerializeTimings(timings);
    Engine::Log::Info("[ScreenTimeManager][WriteToPrefs]   " + text + "  ");
    prefs.SetString(PREFS_SCREENTRACKING, text);
    // The date is written together with the totals, so it tells when they were last brought up to
    // date.
    prefs.SetString(PREFS_SCREENTRACKING_F_OFF_DATE, EncodeUtcDate(Engine::Time::UtcNowTicks()));
    prefs.Save();
}

void ScreenTimeManager::TryTellServer() {
    const float total = TimeFor(GameTimeMetric::total_time);
    const float idle = TimeFor(GameTimeMetric::idle_time);
    // A session without total time has share 0, which avoids a division by zero.
    const float idleShare = total > 0 ? idle / total : 0.0F;
    Engine::Log::InfoF("[ScreenTimeManager][TryTellServer] enabled={0} valid={1} tupnyakProp={2} total={3} ", enabled,
                       valid, idleShare, total);
    if (!enabled || !valid) return;
    // With the cutoff at 0.15, 60 idle seconds of 600 give 0.1 and pass, while 120 give 0.2 and
    // stop the report.
    if (total > 0 && idleShare > idleProportionCutoff) return;
    if (total > longSessionIgnore) return;

    const std::int32_t locationId = locationManager.LastLocation();
    // Location 4 named Port gives "4_Port". While there is no location the id is -1 and the name
    // empty, giving "-1_".
    const std::string locationTag = std::to_string(locationId) + "_" + locationManager.GetLocationName(locationId);

    Engine::Log::Info("[ScreenTimeManager][TryTellServer] " + SerializeTimings(timings));
    Engine::Json::Value negative = Engine::Json::Value::array();
    for (const auto& [metric, seconds] : timings) {
        if (seconds < 0) negative.push_back(std::string(ToString(metric)));
    }
    if (!negative.empty()) {
        Engine::Log::Error("[ScreenTimeManager][TryTellServer] less than 0 " + Engine::Json::Dump(negative) + " ");
        return;
    }

    const std::string prefix = "screen_time:";
    // Walks all metrics rather than timings, so those without a total are sent as 0.
    for (const GameTimeMetric metric : kAllGameTimeMetrics) {
        const float value = TimeFor(metric);
        events.GMAEvent(prefix + std::string(ToString(metric)), value);
        if ((metric == GameTimeMetric::bandit || metric == GameTimeMetric::build_last) && value > 0) {
            events.GMAEvent(prefix + std::string(ToString(metric)) + ":" + locationTag, value);
        }
    }

    const float bandit = TimeFor(GameTimeMetric::bandit);
    const float build = TimeFor(GameTimeMetric::build_last) + TimeFor(GameTimeMetric::build_repair);
    const float challenge = TimeFor(GameTimeMetric::bandit_challenge) + TimeFor(GameTimeMetric::build_challege);
    // Without session-length classes there is no class to name, so no class events go out.
    if (!statisticdDivisionSessionTimings.empty() && bandit > 0) {
        // The first limit above the length names the class, so the limits must ascend. With 5, 15
        // and 30, a session of 600 seconds is 10 minutes and gives "less15Min"; one of exactly 30
        // minutes passes every limit and keeps "more30Min".
        std::string label = Engine::Format("more{0}Min", statisticdDivisionSessionTimings.back());
        const float minutes = total / 60.0F;
        for (const std::int32_t limit : statisticdDivisionSessionTimings) {
            if (minutes < static_cast<float>(limit)) {
                label = Engine::Format("less{0}Min", limit);
                break;
            }
        }
        events.GMAEvent(prefix + label + ":bandit", bandit);
        events.GMAEvent(prefix + label + ":build", build);
        events.GMAEvent(prefix + label + ":challenge", challenge);
    }

    // The first event carries build and challenge as sums and the second their parts; both repeat
    // location, total and idle, so each can be read alone.
    if (sendToEngineAnalytics) {
        using Platform::AnalyticsValue;
        auto number = [](float v) { return AnalyticsValue{static_cast<double>(v)}; };
        Platform::EngineAnalytics::CustomEvent(
            "screen_times1", {{"locationId", AnalyticsValue{static_cast<std::int64_t>(locationId)}},
                              {"total", number(total)},
                              {"idle", number(idle)},
                              {"build_base", number(build)},
                              {"challenge", number(challenge)},
                              {"attack", number(TimeFor(GameTimeMetric::attack_screen))},
                              {"raid", number(TimeFor(GameTimeMetric::raid_screen))},
                              {"collect", number(TimeFor(GameTimeMetric::collect_screen))},
                              {"bandit_base", number(bandit)}});
        Platform::EngineAnalytics::CustomEvent(
            "screen_times2", {{"locationId", AnalyticsValue{static_cast<std::int64_t>(locationId)}},
                              {"total", number(total)},
                              {"idle", number(idle)},
                              {"build_last", number(TimeFor(GameTimeMetric::build_last))},
                              {"build_repair", number(TimeFor(GameTimeMetric::build_repair))},
                              {"bandit_challenge", number(TimeFor(GameTimeMetric::bandit_challenge))},
                              {"build_challege", number(TimeFor(GameTimeMetric::build_challege))},
                              {"global_map", number(TimeFor(GameTimeMetric::global_map))},
                              {"cards_roulette", number(TimeFor(GameTimeMetric::cards_roulette))}});
    }
}

std::string ScreenTimeManager::SerializeTimings(const std::map<GameTimeMetric, float>& timings) {
    Engine::Json::Value object = Engine::Json::Value::object();
    for (const auto& [metric, seconds] : timings) object[std::string(ToString(metric))] = FloatText(seconds);
    return Engine::Json::Dump(object);
}

std::string ScreenTimeManager::EncodeUtcDate(std::int64_t utcTicks) { return std::to_string(utcTicks | kUtcKind); }

// Drops the kind bits, so a date of another kind yields its plain ticks. On false, ticks is left
// untouched.
bool ScreenTimeManager::TryDecodeDate(std::string_view text, std::int64_t& ticks) {
    std::int64_t raw = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), raw);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || text.empty()) return false;
    const std::int64_t value = raw & ~kKindMask;
    if (value < 0 || value > kMaxDateTicks) return false;
    ticks = value;
    return true;
}

}  // namespace Varko::Framework
