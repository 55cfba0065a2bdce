#pragma once
// The badge of a place in a ranking row.

#include <vector>

#include "engine/render/Sprite.h"

namespace Engine {
class Image;
}

namespace Varko::Challenges {

/// Puts the badge of `rank` (entry 0 is the first place's) on `icon`, shown white; a place
/// without a badge leaves the previous sprite and turns the icon fully transparent. Nothing
/// without an icon.
void ShowRankBadge(Engine::Image* icon, const std::vector<Engine::SpritePtr>& rankSprites, int rank);

}  // namespace Varko::Challenges
