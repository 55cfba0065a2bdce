#pragma once
// The badge and the place labels of a ranking row.

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

namespace Engine {
class Image;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Challenges {

/// Puts the badge of `rank` (entry 0 is the first place's) on `icon`, shown white; a place
/// without a badge leaves the previous sprite and turns the icon fully transparent. Nothing
/// without an icon.
void ShowRankBadge(Engine::Image* icon, const std::vector<Engine::SpritePtr>& rankSprites, int rank);

/// Writes the place (`rank` + 1, as its "rank" item) into both labels and shows the player's own
/// label on the player's own row, the other one on every other row. A missing label is skipped.
void ShowPlace(const Engine::Ref<Framework::TextFormatEntity>& playerRank, const Engine::Ref<Framework::TextFormatEntity>& myRank,
               int rank, bool mine);

}  // namespace Varko::Challenges
