#pragma once

#include <cstdint>

namespace Varko::Core {

/// How one condition compares a counter's value with its reference; `None` (or any other number)
/// never holds.
enum class CounterCompareOp : std::int32_t {
    None = 0,
    Equal = 1,
    NotEqual = 2,
    Less = 3,
    LessOrEqual = 4,
    Greater = 5,
    GreaterOrEqual = 6,
};

}  // namespace Varko::Core
