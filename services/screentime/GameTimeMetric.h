#pragma once
// The screens and totals that the screen-time metrics measure.

#include <array>
#include <cstdint>
#include <string_view>

namespace Varko::Framework {

/// One measured total. The names are data: they key the stored totals and the design-event ids,
/// so they stay spelled as they are (`build_challege` included).
enum class GameTimeMetric : std::int32_t {
    total_time = 0,
    bandit = 1,
    bandit_challenge = 2,
    build_last = 3,
    build_repair = 4,
    build_challege = 5,
    attack_screen = 6,
    collect_screen = 7,
    raid_screen = 8,
    cards_roulette = 9,
    global_map = 10,
    idle_time = 11,
};

/// Every metric in value order.
inline constexpr std::array<GameTimeMetric, 12> kAllGameTimeMetrics = {
    GameTimeMetric::total_time,     GameTimeMetric::bandit,        GameTimeMetric::bandit_challenge,
    GameTimeMetric::build_last,     GameTimeMetric::build_repair,  GameTimeMetric::build_challege,
    GameTimeMetric::attack_screen,  GameTimeMetric::collect_screen, GameTimeMetric::raid_screen,
    GameTimeMetric::cards_roulette, GameTimeMetric::global_map,    GameTimeMetric::idle_time,
};

/// The member name; the decimal digits for a value that names no member.
[[nodiscard]] std::string_view ToString(GameTimeMetric metric);
/// Reads a member name (exact case); false for anything else.
[[nodiscard]] bool TryParse(std::string_view name, GameTimeMetric& metric);

}  // namespace Varko::Framework
