/*
 * Keeps one process-wide state behind both classes: the status the next check will answer, whether
 * the app is available, and the logged events. A check takes the scripted status at once but posts
 * its answer to the main thread, and `DefaultInstance` gives no app before that posted step has
 * run. Logging does not depend on the check, so events are recorded even while there is no app.
 * Each `Reset` clears its own part of the state, so a full reset needs both.
 */
#include "platform/analytics/Firebase.h"

#include <utility>

#include "engine/routines/MainThread.h"
#include "engine/routines/Task.h"

namespace Platform {

namespace {

struct FirebaseState {
    FirebaseDependencyStatus scriptedStatus = FirebaseDependencyStatus::Available;
    bool missingDefaultInstance = false;
    bool available = false;
    std::deque<FirebaseEvent> events;
};

FirebaseState& State() {
    static FirebaseState state;
    return state;
}

}  // namespace

std::string ToString(FirebaseDependencyStatus status) {
    switch (status) {
        case FirebaseDependencyStatus::Available: return "Available";
        case FirebaseDependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case FirebaseDependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case FirebaseDependencyStatus::UnavilableMissing: return "UnavilableMissing";
        case FirebaseDependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case FirebaseDependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case FirebaseDependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case FirebaseDependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return std::to_string(static_cast<int>(status));
}

Engine::Task<FirebaseDependencyStatus> FirebaseApp::CheckAndFixDependenciesAsync() {
    Engine::TaskCompletionSource<FirebaseDependencyStatus> source;
    // Read at the call, so scripting another status afterwards changes later checks and not this
    // one.
    const FirebaseDependencyStatus status = State().scriptedStatus;
    // Like the SDK: the answer never comes inside the call.
    Engine::MainThread::Post([source, status]() mutable {
        // Set before the result is given, so code that resumes on the task already sees the right
        // `DefaultInstance`. A later check with another answer takes the app away again.
        State().available = status == FirebaseDependencyStatus::Available;
        source.TrySetResult(status);
    });
    return source.GetTask();
}

FirebaseApp* FirebaseApp::DefaultInstance() {
    static FirebaseApp app;
    const FirebaseState& state = State();
    return state.available && !state.missingDefaultInstance ? &app : nullptr;
}

void FirebaseApp::ScriptDependencyStatus(FirebaseDependencyStatus status) { State().scriptedStatus = status; }

void FirebaseApp::ScriptMissingDefaultInstance(bool missing) { State().missingDefaultInstance = missing; }

// Does not withdraw a check already posted, which still sets availability when it runs. The
// recorded events stay.
void FirebaseApp::Reset() {
    FirebaseState& state = State();
    state.scriptedStatus = FirebaseDependencyStatus::Available;
    state.missingDefaultInstance = false;
    state.available = false;
}

void FirebaseAnalytics::LogEvent(std::string name, std::vector<FirebaseParameter> parameters) {
    auto& events = State().events;
    // Added first, then trimmed: with 1000 events held, the next one makes 1001 and the oldest
    // goes.
    events.push_back(FirebaseEvent{std::move(name), std::move(parameters)});
    while (events.size() > kMaxRecordedEvents) events.pop_front();
}

const std::deque<FirebaseEvent>& FirebaseAnalytics::ReceivedEvents() { return State().events; }

void FirebaseAnalytics::Reset() { State().events.clear(); }

}  // namespace Platform
