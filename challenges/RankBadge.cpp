/*
 * Fills the badge and place labels of one ranking row from a rank counted from 0. Both functions
 * tolerate absent widgets and write all that they own at each call, so a row reused for another
 * rank keeps no old visibility.
 */
#include "challenges/RankBadge.h"

#include <string>

#include "assets/text/TextFormatEntity.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace Varko::Challenges {

void ShowRankBadge(Engine::Image* icon, const std::vector<Engine::SpritePtr>& rankSprites, int rank) {
    if (icon == nullptr) return;
    // The sign test comes before the cast, which would turn -1 into a huge index. An empty sprite
    // entry counts as no badge.
    if (rank >= 0 && static_cast<std::size_t>(rank) < rankSprites.size() && rankSprites[static_cast<std::size_t>(rank)]) {
        icon->SetSprite(rankSprites[static_cast<std::size_t>(rank)]);
        icon->SetColor(Engine::Color{1, 1, 1, 1});
    } else {
        icon->SetColor(Engine::Color{1, 1, 1, 0});
    }
}

void ShowPlace(const Engine::Ref<Framework::TextFormatEntity>& playerRank, const Engine::Ref<Framework::TextFormatEntity>& myRank,
               int rank, bool mine) {
    // Widened before adding 1, so the largest int, 2147483647, gives "2147483648" and does not
    // overflow; rank 0 gives "1".
    const std::string place = std::to_string(static_cast<std::int64_t>(rank) + 1);
    for (const auto& [label, shown] : {std::pair{&playerRank, !mine}, std::pair{&myRank, mine}}) {
        if (Framework::TextFormatEntity* text = label->Get()) {
            text->SetFormatItem(Framework::TextFormatItem::FromRawText("rank", place));
            text->GetGameObject().SetActive(shown);
        }
    }
}

}  // namespace Varko::Challenges
