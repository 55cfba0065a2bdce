#pragma once
// The registry of plain instants, by name.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/timers/IChannel.h"
#include "core/timers/NameKeys.h"
#include "server/facade/ITimeContext.h"

namespace Varko::Core {

/// Instants (ms of the server's system clock) under a name, so that views can show the time passed
/// since them. Every change of a name raises `changed` with the name's key.
///
/// Made once by the game context with the client's server clock; `Reset` on restart. Main thread
/// only, apart from subscribing to `changed`.
class Timestamps final : public Framework::IChannel {
public:
    explicit Timestamps(const BrisenKovald::Server::ITimeContext& timeContext) : timeContext(timeContext) {}
    Timestamps(const Timestamps&) = delete;
    Timestamps& operator=(const Timestamps&) = delete;

    /// With nothing stored: a timestamp below 1 is ignored, any other is stored. With a value
    /// stored: 0 removes the name; a negative timestamp or the stored value is ignored; any other
    /// value replaces it. `changed` is raised when something was stored or removed.
    void Set(std::string_view name, std::int64_t timestamp);
    /// Removes the name and raises `changed`, also when nothing was stored.
    void Unset(std::string_view name);
    /// System time now minus the stored instant, never below 0; 0 when nothing is stored.
    [[nodiscard]] std::int64_t TimePastMs(std::string_view name) const;
    /// The name's key (assigned on first use).
    std::int64_t GetKey(std::string_view name) { return ids.KeyOf(name); }

    /// Removes every timestamp; names keep their keys; nothing is raised.
    void Reset() { timestamps.clear(); }
    /// `Reset`, then drops every subscriber of `changed`.
    void Dispose();

    [[nodiscard]] Framework::ChannelEvent& changed() override { return changedEvent; }

private:
    void Raise(std::int64_t key) const;

    std::map<std::string, std::int64_t, std::less<>> timestamps;
    NameKeys ids;
    const BrisenKovald::Server::ITimeContext& timeContext;
    Framework::ChannelEvent changedEvent;
};

}  // namespace Varko::Core
