/*
 * Finds styles by a linear scan; the pointer returned leads into `styles` and holds only until
 * that vector changes.
 */
#include "challenges/leaderboard/view/LeaderboardTypes.h"

namespace Varko::Leaderboard {

const LeaderboardStyle* LeaderboardTypes::GetStyle(BrisenKovald::Enums::LeaderboardType type) const {
    for (const LeaderboardStyle& style : styles) {
        if (style.type == type) return &style;
    }
    return nullptr;
}

const LeaderboardStyle* LeaderboardTypes::GetStyle(std::uint32_t packedType) const {
    for (const LeaderboardStyle& style : styles) {
        // Comparing as integers lets an unknown value simply match nothing.
        if (static_cast<std::uint32_t>(style.type) == packedType) return &style;
    }
    return nullptr;
}

}  // namespace Varko::Leaderboard
