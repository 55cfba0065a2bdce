/*
 * Gives out the two kinds of numbers that make up a cast-table pair: component types from a
 * mutex-guarded map, looked-up types from an atomic counter.
 */
#include "engine/scene/ComponentCast.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/Component.h"

namespace Engine::Detail {

std::atomic<std::uint64_t> CastTable::slots[CastTable::kSlots] = {};

namespace {

struct TypeNumbers {
    std::mutex mutex;
    std::unordered_map<std::type_index, std::uint32_t> numbers;
};

TypeNumbers& Numbers() {
    static TypeNumbers numbers;
    return numbers;
}

std::atomic<std::uint32_t> s_nextLookupTypeId{1};

}  // namespace

std::uint32_t RegisterComponentType(const Component& component) {
    TypeNumbers& types = Numbers();
    const std::lock_guard lock(types.mutex);
    // The size is read before the insertion, so the first type gets 1, leaving 0 for "not known
    // yet"; a known type keeps its number.
    const auto [at, added] =
        types.numbers.try_emplace(std::type_index(typeid(component)), static_cast<std::uint32_t>(types.numbers.size() + 1));
    return at->second;
}

std::uint32_t NextLookupTypeId() { return s_nextLookupTypeId.fetch_add(1, std::memory_order_relaxed); }

}  // namespace Engine::Detail
