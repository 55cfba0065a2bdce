#pragma once
// Heap allocations made so far by the whole program: a benchmark that links AllocationCounter.cpp
// gets a global operator new that counts every call, and reads the count before and after a step.

#include <cstdint>

namespace VarkoBench {

[[nodiscard]] std::uint64_t AllocationCount();
/// The same, made by the calling thread only.
[[nodiscard]] std::uint64_t ThreadAllocationCount();
/// From now on every allocation of the calling thread also writes "=== alloc SIZE" and its call
/// stack (as `backtrace_symbols_fd` writes it) to `fd`; -1 stops. For a run that asks where the
/// allocations come from, not for one that is timed.
void TraceThreadAllocations(int fd);

}  // namespace VarkoBench
