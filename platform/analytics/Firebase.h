#pragma once
// Stand-in of the Firebase SDK's parts the client uses: the dependency check, the default app
// and analytics events. It records every event it receives, so tests (and a developer reading
// the log) can see what would have reached Firebase.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace Engine {
template <typename T>
class Task;
}

namespace Platform {

/// The result of the dependency check; only `Available` lets the game go on.
enum class FirebaseDependencyStatus : int {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavilableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdaterequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

/// The member name ("Available", ...); a number outside the enumeration as its digits.
[[nodiscard]] std::string ToString(FirebaseDependencyStatus status);

/// The default Firebase application of the process.
class FirebaseApp final {
public:
    /// Checks (and would fix) the SDK's dependencies; the task completes in a later frame on the
    /// main thread with the scripted status (`Available` unless set otherwise).
    [[nodiscard]] static Engine::Task<FirebaseDependencyStatus> CheckAndFixDependenciesAsync();
    /// The default application; null until a check answered `Available`, or when scripted so.
    [[nodiscard]] static FirebaseApp* DefaultInstance();

    // Script (tests and tools) -------------------------------------------------------------
    static void ScriptDependencyStatus(FirebaseDependencyStatus status);
    /// Whether an available check still leaves no default application.
    static void ScriptMissingDefaultInstance(bool missing);
    /// Back to a fresh SDK: no default application, `Available` scripted.
    static void Reset();

private:
    FirebaseApp() = default;
};

/// One parameter of an analytics event.
struct FirebaseParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
    friend bool operator==(const FirebaseParameter&, const FirebaseParameter&) = default;
};

/// One event as Firebase received it.
struct FirebaseEvent {
    std::string name;
    std::vector<FirebaseParameter> parameters;
    friend bool operator==(const FirebaseEvent&, const FirebaseEvent&) = default;
};

/// Firebase analytics: events by name with parameters. Main thread only.
class FirebaseAnalytics final {
public:
    FirebaseAnalytics() = delete;

    /// The most events kept; older ones are dropped first.
    static constexpr std::size_t kMaxRecordedEvents = 1000;

    static void LogEvent(std::string name, std::vector<FirebaseParameter> parameters = {});

    /// What was received, oldest first (at most `kMaxRecordedEvents`).
    [[nodiscard]] static const std::deque<FirebaseEvent>& ReceivedEvents();
    static void Reset();
};

}  // namespace Platform
