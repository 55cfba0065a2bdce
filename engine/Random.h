#pragma once
// The engine's shared pseudo-random source: one generator for the whole client, seeded from the
// operating system at first use. Game code never seeds it; tests do, to make draws repeatable.

#include <cstdint>

namespace Engine {

/// Static pseudo-random source (xorshift128), not suitable for secrets.
///
/// Contract:
/// - `Range(int, int)` draws uniformly from [min, max); when max <= min it returns min.
/// - `Value()` draws uniformly from [0, 1); `Range(float, float)` from [min, max) (min when
///   max <= min).
/// - Main thread only, like the rest of the engine.
class Random final {
public:
    Random() = delete;

    /// Restarts the sequence from `seed`; equal seeds give equal sequences.
    static void InitState(std::uint32_t seed);

    [[nodiscard]] static int Range(int minInclusive, int maxExclusive);
    [[nodiscard]] static float Range(float minInclusive, float maxExclusive);
    [[nodiscard]] static float Value();

    /// 32 raw random bits.
    [[nodiscard]] static std::uint32_t NextUInt();
};

}  // namespace Engine
