#pragma once
// Casts of components to the types they are looked up by, remembered per dynamic type: the cast
// behind `GameObject::GetComponent` and the engine's per-frame passes.

#include <atomic>
#include <cstdint>
#include <type_traits>

namespace Engine {
class Component;
}  // namespace Engine

namespace Engine::Detail {

/// The number of a component's dynamic type (1, 2, …), given at the first look-up of a component
/// of that type and kept by the component. Types are told apart as `std::type_index` tells them:
/// by name, except that types local to a translation unit (anonymous namespaces) are told apart
/// by identity, so two units' same-named local types get two numbers and copies of one type's
/// `type_info` (one per shared library) share one.
[[nodiscard]] std::uint32_t RegisterComponentType(const Component& component);
/// A new number for a type components are looked up by.
[[nodiscard]] std::uint32_t NextLookupTypeId();

/// The answers of `dynamic_cast` from one dynamic type of component to one looked-up type, in one
/// open-addressed table for all pairs. Each slot is one word: the pair (dynamic type, looked-up
/// type) and the answer, the offset of the looked-up part from the Component part or "not one";
/// the answer depends only on the pair (every object of a type has the same layout), so a slot,
/// once written, is never changed. Writers claim empty slots by compare-and-swap: threads that race
/// at worst compute an answer again, never a wrong one. Pairs that find no room (the table holds
/// far more pairs than a client has) or do not fit a word are cast each time.
struct CastTable {
    static constexpr int kSlotBits = 15;
    static constexpr std::uint32_t kSlots = 1U << kSlotBits;
    static constexpr int kProbes = 16;
    static constexpr int kIdBits = 20;
    static constexpr int kAnswerBits = 24;
    static constexpr std::int32_t kNotOne = -(1 << (kAnswerBits - 1));

    static std::atomic<std::uint64_t> slots[kSlots];

    /// True with the answer when the pair is known.
    [[nodiscard]] static bool TryFind(std::uint64_t pair, std::int32_t& answer) {
        std::uint32_t index = Index(pair);
        for (int probe = 0; probe < kProbes; ++probe, index = (index + 1) & (kSlots - 1)) {
            const std::uint64_t word = slots[index].load(std::memory_order_relaxed);
            if (word == 0) return false;
            if ((word >> kAnswerBits) == pair) {
                answer = Answer(word);
                return true;
            }
        }
        return false;
    }
    /// `answer` is an offset or `kNotOne`; offsets beyond a word are not kept.
    static void Remember(std::uint64_t pair, std::int64_t answer) {
        if (answer != kNotOne && (answer <= kNotOne || answer >= -kNotOne)) return;
        const std::uint64_t word = (pair << kAnswerBits) | (static_cast<std::uint64_t>(answer) & ((1U << kAnswerBits) - 1));
        std::uint32_t index = Index(pair);
        for (int probe = 0; probe < kProbes; ++probe, index = (index + 1) & (kSlots - 1)) {
            std::uint64_t expected = 0;
            if (slots[index].compare_exchange_strong(expected, word, std::memory_order_relaxed)) return;
            if ((expected >> kAnswerBits) == pair) return;  // another thread was first
        }
    }
    [[nodiscard]] static std::uint64_t Pair(std::uint32_t typeId, std::uint32_t lookupId) {
        return (static_cast<std::uint64_t>(typeId) << kIdBits) | lookupId;
    }
    [[nodiscard]] static bool Fits(std::uint32_t typeId, std::uint32_t lookupId) {
        return typeId < (1U << kIdBits) && lookupId < (1U << kIdBits);
    }

private:
    static std::uint32_t Index(std::uint64_t pair) {
        return static_cast<std::uint32_t>((pair * 0x9E3779B97F4A7C15ULL) >> (64 - kSlotBits));
    }
    static std::int32_t Answer(std::uint64_t word) {
        const auto low = static_cast<std::int32_t>(word & ((1U << kAnswerBits) - 1));
        return low >= (1 << (kAnswerBits - 1)) ? low - (1 << kAnswerBits) : low;  // sign-extended
    }
};

/// The number of a looked-up type: one per type for the whole program (an inline function's
/// static), given at its first look-up.
template <typename T>
[[nodiscard]] std::uint32_t LookupTypeId() {
    static const std::uint32_t id = NextLookupTypeId();
    return id;
}

/// `dynamic_cast<T*>(component)`, from the table after the first time for each dynamic type.
/// `typeId` is the component's own cache of its type's number (0 until known).
template <typename T>
[[nodiscard]] T* CastComponentOrNull(Component* component, std::uint32_t& typeId) {
    if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
        return component;
    } else {
        if (typeId == 0) typeId = RegisterComponentType(*component);
        const std::uint32_t lookupId = LookupTypeId<std::remove_cv_t<T>>();
        if (!CastTable::Fits(typeId, lookupId)) return dynamic_cast<T*>(component);
        const std::uint64_t pair = CastTable::Pair(typeId, lookupId);
        std::int32_t answer = 0;
        if (!CastTable::TryFind(pair, answer)) {
            T* typed = dynamic_cast<T*>(component);
            CastTable::Remember(pair, typed ? std::int64_t{reinterpret_cast<const char*>(typed) -
                                                          reinterpret_cast<const char*>(component)}
                                            : std::int64_t{CastTable::kNotOne});
            return typed;
        }
        if (answer == CastTable::kNotOne) return nullptr;
        if constexpr (requires { static_cast<T*>(component); }) {
            return static_cast<T*>(component);  // a T that holds Component as a plain base
        } else {
            // An interface beside Component (a cross-cast): the same offset in every object of the type.
            return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + answer);
        }
    }
}

}  // namespace Engine::Detail
