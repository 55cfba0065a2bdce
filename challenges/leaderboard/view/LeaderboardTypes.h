#pragma once
// The look of each kind of board: its tab title, its description and the icon beside its scores.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "server/protocol/Enums.h"

namespace Varko::Leaderboard {

struct LeaderboardStyle {
    BrisenKovald::Enums::LeaderboardType type = BrisenKovald::Enums::LeaderboardType::Stars;
    std::string titleId;
    std::string descriptionId;
    Engine::SpritePtr scoreSprite;
};

/// The styles of the boards, shared by the screen, its tabs and its rows.
class LeaderboardTypes final {
public:
    std::vector<LeaderboardStyle> styles;

    /// The first style of `type`, or null.
    [[nodiscard]] const LeaderboardStyle* GetStyle(BrisenKovald::Enums::LeaderboardType type) const;
    /// The first style of a packed board's type, or null (also for a type the server does not name).
    [[nodiscard]] const LeaderboardStyle* GetStyle(std::uint32_t packedType) const;
};

}  // namespace Varko::Leaderboard
