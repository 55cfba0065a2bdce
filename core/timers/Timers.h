#pragma once
// The registry of the game's running countdowns, by name.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/timers/GameTimer.h"
#include "core/timers/IChannel.h"
#include "core/timers/NameKeys.h"
#include "core/timers/TimerId.h"

namespace Varko::Core {

/// Features publish their countdowns here under a name (a `TimerId` member's name, or free text
/// such as one name per challenge); views show them by name. Every change of a name raises
/// `changed` with the name's key, so the mailbox redraws the views subscribed to it.
///
/// Made once by the game context; `Reset` on restart. Main thread only, apart from subscribing
/// to `changed`.
class Timers final : public Framework::IChannel {
public:
    Timers() { Revise(); }
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;

    /// Stores the timer under the name when it has started, otherwise removes the name; raises
    /// `changed` with the name's key either way.
    void Set(std::string_view name, const Client::GameTimer& timer);
    void Set(TimerId timerId, const Client::GameTimer& timer) { Set(ToString(timerId), timer); }

    /// Removes the name; raises `changed` only when a timer was removed.
    void Unset(std::string_view name);
    void Unset(TimerId timerId) { Unset(ToString(timerId)); }

    [[nodiscard]] bool Contains(std::string_view name) const;
    /// The timer stored under the name, or null. Valid until `Revision` changes.
    [[nodiscard]] const Client::GameTimer* FindOrNull(std::string_view name) const;
    /// Changes whenever a timer is stored, replaced or removed; no two registries ever share one,
    /// so a reader may keep what `FindOrNull` gave it while the registry and its revision stay.
    [[nodiscard]] std::uint64_t Revision() const { return revision; }

    /// The stored timer's rest, elapsed time and duration (ms); 0 when none is stored.
    [[nodiscard]] std::int64_t GetTimeRestMs(std::string_view name) const;
    [[nodiscard]] std::int64_t GetTimeRestMs(TimerId timerId) const { return GetTimeRestMs(ToString(timerId)); }
    [[nodiscard]] std::int64_t GetElapsedTimeMs(std::string_view name) const;
    [[nodiscard]] std::int64_t GetElapsedTimeMs(TimerId timerId) const { return GetElapsedTimeMs(ToString(timerId)); }
    [[nodiscard]] std::int64_t GetDuration(std::string_view name) const;
    [[nodiscard]] std::int64_t GetDuration(TimerId timerId) const { return GetDuration(ToString(timerId)); }

    /// The name's key (assigned on first use).
    std::int64_t GetTimerKey(std::string_view name) { return ids.KeyOf(name); }
    std::int64_t GetTimerKey(TimerId timerId) { return GetTimerKey(ToString(timerId)); }

    /// Removes every timer; names keep their keys; nothing is raised.
    void Reset();
    /// `Reset`, then drops every subscriber of `changed`.
    void Dispose();

    [[nodiscard]] Framework::ChannelEvent& changed() override { return changedEvent; }

private:
    void Raise(std::int64_t key) const;
    void Revise();

    std::map<std::string, Client::GameTimer, std::less<>> timers;
    std::uint64_t revision = 0;
    NameKeys ids;
    Framework::ChannelEvent changedEvent;
};

}  // namespace Varko::Core
