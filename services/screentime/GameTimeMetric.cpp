#include "services/screentime/GameTimeMetric.h"

namespace Varko::Framework {
namespace {

constexpr std::array<std::string_view, 12> kNames = {
    "total_time",   "bandit",         "bandit_challenge", "build_last",     "build_repair", "build_challege",
    "attack_screen", "collect_screen", "raid_screen",      "cards_roulette", "global_map",   "idle_time",
};
constexpr std::array<std::string_view, 10> kDigits = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

}  // namespace

std::string_view ToString(GameTimeMetric metric) {
    const auto value = static_cast<std::int32_t>(metric);
    if (value >= 0 && value < static_cast<std::int32_t>(kNames.size())) return kNames[static_cast<std::size_t>(value)];
    // Only the defined members are ever stored; an undefined value is shown as a digit when it has one.
    if (value >= 0 && value < 10) return kDigits[static_cast<std::size_t>(value)];
    return "?";
}

bool TryParse(std::string_view name, GameTimeMetric& metric) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            metric = static_cast<GameTimeMetric>(i);
            return true;
        }
    }
    return false;
}

}  // namespace Varko::Framework
