#pragma once

#include <cstdint>

#include "core/counters/CounterCompareOp.h"
#include "core/counters/CounterID.h"

namespace Varko::Core {

/// One condition: the counter's value, compared by the operation, with the reference
/// (for example `NumActivePopUps` `Less` 1).
struct CounterQueryItem {
    CounterID counter = CounterID::None;
    CounterCompareOp compareOp = CounterCompareOp::None;
    std::int64_t reference = 0;

    constexpr CounterQueryItem() = default;
    constexpr CounterQueryItem(CounterID counter, CounterCompareOp compareOp, std::int64_t reference)
        : counter(counter), compareOp(compareOp), reference(reference) {}

    friend constexpr bool operator==(const CounterQueryItem&, const CounterQueryItem&) = default;
};

}  // namespace Varko::Core
