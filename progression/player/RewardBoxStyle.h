#pragma once

#include <cstdint>
#include <string_view>

namespace Varko::Player {

/// The reward-box styles the client knows; a box matches by the member's name.
enum class RewardBoxStyle : std::int32_t {
    regular = 0,
    wall = 1,
    survey = 2,
};

/// "regular", "wall" or "survey"; empty for another value.
[[nodiscard]] constexpr std::string_view ToString(RewardBoxStyle style) {
    switch (style) {
        case RewardBoxStyle::regular: return "regular";
        case RewardBoxStyle::wall: return "wall";
        case RewardBoxStyle::survey: return "survey";
    }
    return {};
}

}  // namespace Varko::Player
