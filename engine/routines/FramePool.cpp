#include "engine/routines/FramePool.h"

#include <array>
#include <new>
#include <vector>

namespace Engine::detail {
namespace {

constexpr std::size_t kGrain = 64;     // size classes of 64 bytes
constexpr std::size_t kClasses = 32;   // up to 2 KiB; larger frames are rare and go to the heap
constexpr std::size_t kKeptPerClass = 64;

struct Pool {
    std::array<std::vector<void*>, kClasses> kept;
    ~Pool();
};

// Set once the thread's pool is gone: blocks handed back later (a routine destroyed during the
// thread's teardown) go straight to the heap.
thread_local bool t_poolGone = false;

Pool& ThreadPool() {
    thread_local Pool pool;
    return pool;
}

Pool::~Pool() {
    t_poolGone = true;
    for (auto& list : kept) {
        for (void* block : list) ::operator delete(block);
        list.clear();
    }
}

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }  // 1-based

}  // namespace

void* TakeRoutineBlock(std::size_t size) {
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass == 0 || sizeClass > kClasses || t_poolGone) return ::operator new(size);
    auto& list = ThreadPool().kept[sizeClass - 1];
    if (list.empty()) return ::operator new(sizeClass * kGrain);
    void* block = list.back();
    list.pop_back();
    return block;
}

void GiveRoutineBlock(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass == 0 || sizeClass > kClasses || t_poolGone) {
        ::operator delete(block);
        return;
    }
    auto& list = ThreadPool().kept[sizeClass - 1];
    if (list.size() >= kKeptPerClass) {
        ::operator delete(block);
        return;
    }
    try {
        if (list.capacity() == 0) list.reserve(kKeptPerClass);
        list.push_back(block);
    } catch (...) {
        ::operator delete(block);
    }
}

}  // namespace Engine::detail
