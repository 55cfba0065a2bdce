#include "bench/support/AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::uint64_t> g_allocations{0};
thread_local std::uint64_t t_allocations = 0;
thread_local int t_traceFd = -1;
thread_local bool t_tracing = false;  // the trace's own allocations are not traced

void Trace(std::size_t size) {
    t_tracing = true;
    char line[48];
    const int length = std::snprintf(line, sizeof line, "=== alloc %zu\n", size);
    if (length > 0) (void)!::write(t_traceFd, line, static_cast<std::size_t>(length));
    void* frames[48];
    backtrace_symbols_fd(frames, backtrace(frames, 48), t_traceFd);
    t_tracing = false;
}
}  // namespace

// NOTE: the replaced pair is malloc/free on purpose; GCC cannot see that new and delete match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    ++t_allocations;
    if (t_traceFd >= 0 && !t_tracing) Trace(size);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace VarkoBench {

std::uint64_t AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }
std::uint64_t ThreadAllocationCount() { return t_allocations; }

void TraceThreadAllocations(int fd) {
    if (fd >= 0) {
        void* frame = nullptr;
        (void)backtrace(&frame, 1);  // loads the unwinder now, not inside a traced allocation
    }
    t_traceFd = fd;
}

}  // namespace VarkoBench
