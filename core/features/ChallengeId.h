#pragma once
// The key of a challenge, shared by the slot machine, the HUD and the challenges.

#include <cstdint>
#include <functional>
#include <string>

namespace Varko::Features {

/// Wraps the 32-bit challenge number; `Zero` is the main slot machine.
struct ChallengeId {
    std::int32_t Value = 0;

    constexpr ChallengeId() = default;
    constexpr explicit ChallengeId(std::int32_t value) : Value(value) {}

    static const ChallengeId Zero;

    /// "#" and the number ("#7").
    [[nodiscard]] std::string ToString() const { return "#" + std::to_string(Value); }

    friend constexpr bool operator==(ChallengeId a, ChallengeId b) { return a.Value == b.Value; }
    friend constexpr bool operator!=(ChallengeId a, ChallengeId b) { return a.Value != b.Value; }
};

inline constexpr ChallengeId ChallengeId::Zero{};

}  // namespace Varko::Features

template <>
struct std::hash<Varko::Features::ChallengeId> {
    std::size_t operator()(Varko::Features::ChallengeId id) const noexcept { return std::hash<std::int32_t>()(id.Value); }
};
