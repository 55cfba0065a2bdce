#include "challenges/RankBadge.h"

#include "engine/ui/Image.h"

namespace Varko::Challenges {

void ShowRankBadge(Engine::Image* icon, const std::vector<Engine::SpritePtr>& rankSprites, int rank) {
    if (icon == nullptr) return;
    if (rank >= 0 && static_cast<std::size_t>(rank) < rankSprites.size() && rankSprites[static_cast<std::size_t>(rank)]) {
        icon->SetSprite(rankSprites[static_cast<std::size_t>(rank)]);
        icon->SetColor(Engine::Color{1, 1, 1, 1});
    } else {
        icon->SetColor(Engine::Color{1, 1, 1, 0});
    }
}

}  // namespace Varko::Challenges
