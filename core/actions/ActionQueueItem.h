#pragma once

#include <cstdint>
#include <functional>

#include "core/counters/CounterQuery.h"

namespace Varko::Core {

/// One deferred action with its priority and the counter condition under which it may run.
struct ActionQueueItem {
    std::int32_t priority = 0;
    CounterQuery conditions;
    std::function<void()> action;
};

}  // namespace Varko::Core
