#pragma once
// The game-wide table of named counters.

#include <array>
#include <cstdint>

#include "core/counters/CounterCompareOp.h"
#include "core/counters/CounterID.h"
#include "core/counters/CounterQuery.h"
#include "core/diagnostics/IGameReportHeaders.h"
#include "engine/Event.h"

namespace Varko::Core {

/// Signed 64-bit counters through which independent parts of the client tell each other how busy
/// the screen is (open pop-ups, running navigation, important animations, minigames) and mirror the
/// player's level and resources. Nothing is derived: the owner of each state sets, raises or
/// lowers its counter; everyone else asks whether a `CounterQuery` holds.
///
/// Values are not clamped: a counter lowered more often than raised goes negative.
/// Made once by the game context, first of its services; main thread only.
class Counters final : public IGameReportHeaders {
public:
    Counters() = default;
    Counters(const Counters&) = delete;
    Counters& operator=(const Counters&) = delete;

    /// The current value. A number outside the table throws std::out_of_range.
    [[nodiscard]] std::int64_t GetValue(CounterID counter) const;
    /// Stores the value and logs "[Counters] Set name: old → new".
    void SetValue(CounterID counter, std::int64_t value);
    /// Adds delta and logs "[Counters] Inc name: old → new".
    void Increment(CounterID counter, std::int64_t delta = 1);
    /// Subtracts delta and logs "[Counters] Dec name: old → new".
    void Decrement(CounterID counter, std::int64_t delta = 1);

    /// Counts the writes to any counter: while it stays, every query answers as before.
    [[nodiscard]] std::uint64_t Changes() const { return changes; }
    /// Raised after every write, with the counter written (the gameplay loop's wake, whose action
    /// queue tests the counters, and views that follow one counter).
    Engine::Event<CounterID> evChanged;
    /// True when every item of the query holds; a query without items always holds. Stops at the
    /// first item that fails.
    [[nodiscard]] bool Query(const CounterQuery& query) const;

    /// One comparison; false for `None` and for any number that is not an operation.
    [[nodiscard]] static bool Compare(CounterCompareOp op, std::int64_t value, std::int64_t reference);

    /// One line per declared counter except `None`, in ascending order of value:
    /// ("CounterID." + name, decimal value), read when the sequence is read.
    [[nodiscard]] Sequence<GameReportHeader> GameReportHeaders() const override;

private:
    std::int64_t& Slot(CounterID counter);

    /// One slot for every number up to the largest declared counter, used or not.
    std::array<std::int64_t, kMaxCounterIDValue + 1> values{};
    std::uint64_t changes = 0;
};

}  // namespace Varko::Core
