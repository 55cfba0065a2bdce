#pragma once
// Heap allocations made so far by the whole program: a benchmark that links AllocationCounter.cpp
// gets a global operator new that counts every call, and reads the count before and after a step.

#include <cstdint>

namespace VarkoBench {

[[nodiscard]] std::uint64_t AllocationCount();
/// The same, made by the calling thread only.
[[nodiscard]] std::uint64_t ThreadAllocationCount();

}  // namespace VarkoBench
