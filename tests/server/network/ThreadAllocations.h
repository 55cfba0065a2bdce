#pragma once
// Heap allocations made by the calling thread, counted by the replaced global operator new that
// this test executable links (ThreadAllocations.cpp). Other threads' allocations (the loopback
// peer's, the socket threads') are not in the count.

#include <cstdint>

namespace NetTest {

[[nodiscard]] std::uint64_t ThreadAllocations();

}  // namespace NetTest
