#pragma once
// How long the player spends in each main screen during a play session, kept across pauses and
// short restarts, reported as design events when the next session begins.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/screentime/GameTimeMetric.h"
#include "engine/Event.h"

namespace Engine {
class StoredSettings;
}
namespace Varko::Analytics {
class Events;
}
namespace Varko::Client {
class ServerClient;
struct ClientConfig;
}  // namespace Varko::Client

namespace Varko::Framework {

class ILocationProgress;

/// Screen-time metrics of one play session.
///
/// Screens call `EnterMetric` / `ExitMetric`; user actions call `SomeActionDone`. Totals are
/// written to the stored settings whenever focus is lost and read back whenever it is gained, so a
/// pause continues the session; `OnGameStarted` (end of every start-up) reports the stored
/// session when more than `sessionDt` seconds passed since it was written. An enter or exit out of
/// turn makes the session invalid: it is then stored empty and never reported.
///
/// Totals are stored as decimal texts in the invariant form (point as separator, shortest text
/// that reads back to the same float), whatever the device's number format, so a change of locale
/// between two runs cannot corrupt them.
///
/// Engine time is the scaled game time (`Engine::Time::TimeSinceStart`), so the game speed-up
/// makes it run faster. Made once by the game context; main thread only.
class ScreenTimeManager final {
public:
    static constexpr std::string_view PREFS_SCREENTRACKING = "PREFS_SCREENTRACKING";
    static constexpr std::string_view PREFS_SCREENTRACKING_F_OFF_DATE = "PREFS_SCREENTRACKING_F_OFF_DATE";

    /// `locationManager`, `events` and `prefs` outlive the manager. Registers the client-configuration
    /// handler, subscribes to the focus and quitting events and reads the stored totals.
    ScreenTimeManager(Client::ServerClient& client, const ILocationProgress& locationManager, Analytics::Events& events,
                      Engine::StoredSettings& prefs);
    ~ScreenTimeManager();
    ScreenTimeManager(const ScreenTimeManager&) = delete;
    ScreenTimeManager& operator=(const ScreenTimeManager&) = delete;

    // Screens and user actions
    void EnterMetric(GameTimeMetric metric);
    void ExitMetric(GameTimeMetric metric);
    /// A gap of more than `idleTimeout` seconds since the previous action counts whole as idle.
    void SomeActionDone();

    // Life cycle
    /// End of every start-up: reports the stored session when it is over, or starts a valid one.
    void OnGameStarted();
    void HandleClientConfig(const std::shared_ptr<const Client::ClientConfig>& config);
    /// Engine focus handler (also reachable for tests).
    void OnFocusChanged(bool focused);
    void OnQuit();

    // Queries
    [[nodiscard]] bool IsActive(GameTimeMetric metric) const;
    /// Seconds; 0 without a total.
    [[nodiscard]] float TimeFor(GameTimeMetric metric) const;
    void AddTime(GameTimeMetric metric, float seconds);
    [[nodiscard]] bool Valid() const { return valid; }
    [[nodiscard]] bool Enabled() const { return enabled; }
    [[nodiscard]] std::int32_t IdleTimeout() const { return idleTimeout; }
    [[nodiscard]] std::int32_t SessionDt() const { return sessionDt; }
    [[nodiscard]] float IdleProportionCutoff() const { return idleProportionCutoff; }
    [[nodiscard]] float LongSessionIgnore() const { return longSessionIgnore; }
    [[nodiscard]] const std::vector<std::int32_t>& SessionClasses() const { return statisticdDivisionSessionTimings; }

    /// The stored JSON form of totals: {"total_time":"12.5",...} in metric order.
    [[nodiscard]] static std::string SerializeTimings(const std::map<GameTimeMetric, float>& timings);
    /// The stored date-time form: UTC ticks with the UTC kind bit (bit 62) set, as decimal text.
    [[nodiscard]] static std::string EncodeUtcDate(std::int64_t utcTicks);
    /// Ticks of a stored date-time; false when the text is not one.
    [[nodiscard]] static bool TryDecodeDate(std::string_view text, std::int64_t& ticks);

private:
    void ReadFromPrefs();
    void WriteToPrefs();
    void TryTellServer();
    void Reactivate();
    void Actualise();
    void RestartActive(float now);

    std::map<GameTimeMetric, float> timings;
    std::map<GameTimeMetric, float> startTimes;
    std::map<GameTimeMetric, bool> activity;
    bool valid = true;
    bool enabled = false;
    bool sendToEngineAnalytics = false;
    std::int32_t idleTimeout = 60;
    std::int32_t sessionDt = 300;
    float idleProportionCutoff = 0.15F;
    float longSessionIgnore = 7200;
    std::vector<std::int32_t> statisticdDivisionSessionTimings{5, 15, 30};
    const ILocationProgress& locationManager;
    Analytics::Events& events;
    Engine::StoredSettings& prefs;
    float prevSomeActionTime = 0;
    std::int64_t focusOffDate = 0;  // UTC ticks; 0 is the minimum date-time
    float focusOnTime = 0;
    Engine::SubscriptionId focusSubscription = 0;
    Engine::SubscriptionId quitSubscription = 0;
};

}  // namespace Varko::Framework
