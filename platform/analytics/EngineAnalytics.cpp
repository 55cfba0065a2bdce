/*
 * Keeps custom analytics events in a bounded in-process list and supplies a user id that is made
 * on first request. Both live in one function-local state that the static methods share; it has no
 * lock of its own.
 */
#include "platform/analytics/EngineAnalytics.h"

#include <fmt/format.h>

#include <utility>

#include "engine/Random.h"

namespace Platform {

namespace {

struct EngineAnalyticsState {
    std::string userId;
    std::deque<AnalyticsCustomEvent> events;
};

EngineAnalyticsState& State() {
    static EngineAnalyticsState state;
    return state;
}

}  // namespace

// Accepts any name and data and returns Ok. Beyond kMaxRecordedEvents the oldest events are
// dropped, so the list holds the latest ones.
AnalyticsResult EngineAnalytics::CustomEvent(std::string name, std::map<std::string, AnalyticsValue> data) {
    EngineAnalyticsState& state = State();
    state.events.push_back(AnalyticsCustomEvent{std::move(name), std::move(data)});
    while (state.events.size() > kMaxRecordedEvents) state.events.pop_front();
    return AnalyticsResult::Ok;
}

const std::string& EngineAnalytics::UserId() {
    // A reference, so the id generated below is stored and later calls return the same one. Zero
    // padding keeps leading zeros: 0x2a is written as 0000002a.
    std::string& userId = State().userId;
    if (userId.empty()) {
        // An installation id, not a secret: the engine's shared random source serves.
        userId = fmt::format("{:08x}{:08x}{:08x}{:08x}", Engine::Random::NextUInt(), Engine::Random::NextUInt(),
                             Engine::Random::NextUInt(), Engine::Random::NextUInt());
    }
    return userId;
}

// Setting an empty id makes the next UserId() generate a new one.
void EngineAnalytics::SetUserId(std::string userId) { State().userId = std::move(userId); }

const std::deque<AnalyticsCustomEvent>& EngineAnalytics::ReceivedEvents() { return State().events; }

// Clears the events only; the user id survives.
void EngineAnalytics::Reset() { State().events.clear(); }

std::string ToString(AnalyticsResult result) {
    switch (result) {
        case AnalyticsResult::Ok: return "Ok";
        case AnalyticsResult::NotInitialized: return "NotInitialized";
        case AnalyticsResult::AnalyticsDisabled: return "AnalyticsDisabled";
        case AnalyticsResult::TooManyItems: return "TooManyItems";
        case AnalyticsResult::SizeLimitReached: return "SizeLimitReached";
        case AnalyticsResult::TooManyRequests: return "TooManyRequests";
        case AnalyticsResult::InvalidData: return "InvalidData";
        case AnalyticsResult::UnsupportedPlatform: return "UnsupportedPlatform";
    }
    // Reached only by a value outside the enumerators, which prints as its number, such as "42".
    return std::to_string(static_cast<int>(result));
}

}  // namespace Platform
