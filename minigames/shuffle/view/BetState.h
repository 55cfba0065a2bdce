#pragma once
// One state of the round's bet: the chips of each kind in the whole bet and its version.

#include <array>
#include <cstdint>

namespace Varko::Shuffle::View {

struct BetState {
    std::int32_t bet1 = 0;
    std::int32_t bet2 = 0;
    std::int32_t bet3 = 0;
    /// 0 until sent.
    std::int32_t Version = 0;

    [[nodiscard]] std::int32_t At(int index) const { return index == 0 ? bet1 : index == 1 ? bet2 : bet3; }
    [[nodiscard]] std::array<std::int32_t, 3> Counts() const { return {bet1, bet2, bet3}; }
    /// The counts only: the version is not compared.
    friend bool operator==(const BetState& a, const BetState& b) { return a.Counts() == b.Counts(); }
};

}  // namespace Varko::Shuffle::View
