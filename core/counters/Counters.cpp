/*
 * Keeps the counter values in an array indexed by counter number and answers conditions over them.
 * The three writing methods go through one slot lookup, which checks the number and counts the
 * change, and then log the old and new values. Queries read through the same range check and touch
 * nothing. The report headers are produced lazily from the live values.
 */
#include "core/counters/Counters.h"

#include <stdexcept>
#include <string>

#include "engine/Log.h"

namespace Varko::Core {
namespace {

std::size_t IndexOf(CounterID counter) {
    const auto raw = static_cast<std::int32_t>(counter);
    // The largest declared value is itself a valid index because the table has one slot more than
    // it; -1 throws before the cast could turn it into a huge index.
    if (raw < 0 || raw > kMaxCounterIDValue) {
        throw std::out_of_range("[Counters] Counter " + std::to_string(raw) + " is outside the table");
    }
    return static_cast<std::size_t>(raw);
}

}  // namespace

std::int64_t Counters::GetValue(CounterID counter) const { return values[IndexOf(counter)]; }

std::int64_t& Counters::Slot(CounterID counter) {
    // The range check comes first, so a rejected number leaves the change count as it was. A write
    // of the value already held still counts as a change.
    std::int64_t& slot = values[IndexOf(counter)];
    ++changes;
    wake.Raise();
    return slot;
}

void Counters::SetValue(CounterID counter, std::int64_t value) {
    std::int64_t& slot = Slot(counter);
    const std::int64_t old = slot;
    slot = value;
    Engine::Log::InfoF("[Counters] Set {0}: {1} \u2192 {2}", ToString(counter), old, value);
}

void Counters::Increment(CounterID counter, std::int64_t delta) {
    std::int64_t& slot = Slot(counter);
    const std::int64_t old = slot;
    slot = old + delta;
    Engine::Log::InfoF("[Counters] Inc {0}: {1} \u2192 {2}", ToString(counter), old, slot);
}

void Counters::Decrement(CounterID counter, std::int64_t delta) {
    std::int64_t& slot = Slot(counter);
    const std::int64_t old = slot;
    slot = old - delta;
    Engine::Log::InfoF("[Counters] Dec {0}: {1} \u2192 {2}", ToString(counter), old, slot);
}

bool Counters::Query(const CounterQuery& query) const {
    const std::vector<CounterQueryItem>* items = query.ItemsOrNull();
    if (items == nullptr) return true;
    for (const CounterQueryItem& item : *items) {
        // A number outside the table throws here instead of making the query false, but only if no
        // earlier item has already failed.
        const std::int64_t value = GetValue(item.counter);
        if (!Compare(item.compareOp, value, item.reference)) return false;
    }
    return true;
}

bool Counters::Compare(CounterCompareOp op, std::int64_t value, std::int64_t reference) {
    switch (op) {
        case CounterCompareOp::Equal: return value == reference;
        case CounterCompareOp::NotEqual: return value != reference;
        case CounterCompareOp::Less: return value < reference;
        case CounterCompareOp::LessOrEqual: return value <= reference;
        case CounterCompareOp::Greater: return value > reference;
        case CounterCompareOp::GreaterOrEqual: return value >= reference;
        // A default-made item carries this operation, so a query that contains one cannot hold.
        case CounterCompareOp::None: break;
    }
    return false;
}

Sequence<GameReportHeader> Counters::GameReportHeaders() const {
    const Counters* self = this;
    // The sequence holds a plain pointer, so this object must outlive it. Each enumeration starts
    // its own walk at 1.
    return Sequence<GameReportHeader>([self] {
        return Enumerator<GameReportHeader>([self, raw = std::int32_t{1}]() mutable -> std::optional<GameReportHeader> {
            while (raw <= kMaxCounterIDValue && !IsDefined(static_cast<CounterID>(raw))) ++raw;
            if (raw > kMaxCounterIDValue) return std::nullopt;
            // Stepping past the number now lets the next call resume after it.
            const auto counter = static_cast<CounterID>(raw++);
            return GameReportHeader("CounterID." + ToString(counter), std::to_string(self->GetValue(counter)));
        });
    });
}

}  // namespace Varko::Core
