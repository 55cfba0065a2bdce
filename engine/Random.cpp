#include "engine/Random.h"

#include <cmath>
#include <random>

namespace Engine {
namespace {

struct State {
    std::uint32_t x = 0, y = 0, z = 0, w = 0;
    bool seeded = false;
};

State& GetState() {
    static State state;
    return state;
}

void Seed(State& s, std::uint32_t seed) {
    // Spread the seed over the four words (the same recurrence as Mersenne Twister's init), so
    // that nearby seeds start far apart and the state is never all zero.
    s.x = seed;
    s.y = s.x * 1812433253u + 1u;
    s.z = s.y * 1812433253u + 1u;
    s.w = s.z * 1812433253u + 1u;
    if ((s.x | s.y | s.z | s.w) == 0) s.w = 1;
    s.seeded = true;
}

State& Seeded() {
    State& s = GetState();
    if (!s.seeded) {
        std::random_device device;
        Seed(s, device());
    }
    return s;
}

}  // namespace

void Random::InitState(std::uint32_t seed) { Seed(GetState(), seed); }

std::uint32_t Random::NextUInt() {
    State& s = Seeded();
    std::uint32_t t = s.x ^ (s.x << 11);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
    return s.w;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint32_t span =
        static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection sampling: drop the top partial bucket so every value is equally likely.
    const std::uint32_t limit = static_cast<std::uint32_t>(-span) % span;  // 2^32 mod span
    std::uint32_t draw = NextUInt();
    while (draw < limit) draw = NextUInt();
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + draw % span);
}

float Random::Value() {
    // The top 24 bits fill a float's mantissa exactly, so the result is below 1.
    return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777216.0f);
}

float Random::Range(float minInclusive, float maxExclusive) {
    if (!(maxExclusive > minInclusive)) return minInclusive;
    const float result = minInclusive + (maxExclusive - minInclusive) * Value();
    // Rounding can land on the upper bound; keep the interval half-open.
    return result < maxExclusive ? result : std::nextafter(maxExclusive, minInclusive);
}

}  // namespace Engine
