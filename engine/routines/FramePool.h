#pragma once
// Storage for routines' coroutine frames and states, kept per thread and reused: a decoration that
// starts a routine at the end of every animation allocates nothing once the first ones have ended.

#include <cstddef>

namespace Engine::detail {

/// A block of at least `size` bytes: a kept one of the size's class when there is one, else new
/// storage. Blocks above the largest class come from and go to the heap directly.
[[nodiscard]] void* TakeRoutineBlock(std::size_t size);
/// Hands a block taken with the same `size` back (kept for reuse up to a bound per class). Any
/// thread may hand back a block; it is kept by that thread.
void GiveRoutineBlock(void* block, std::size_t size) noexcept;

/// An allocator over those blocks, for `std::allocate_shared`.
template <typename T>
struct RoutineBlockAllocator {
    using value_type = T;
    RoutineBlockAllocator() = default;
    template <typename U>
    RoutineBlockAllocator(const RoutineBlockAllocator<U>&) noexcept {}  // NOLINT: rebinding
    T* allocate(std::size_t n) { return static_cast<T*>(TakeRoutineBlock(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { GiveRoutineBlock(block, n * sizeof(T)); }
    template <typename U>
    bool operator==(const RoutineBlockAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace Engine::detail
