/*
 * Fills the reward window in a single Init call: the rewards first, then the texts, then the
 * choice between the place's badge and its number. Labels and the icon are optional, and an unset
 * one is skipped.
 */
#include "challenges/minitournament/views/MiniTournamentFinalRewardScreen.h"

#include <string>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace Varko::MiniTournament {

void MiniTournamentFinalRewardScreen::OnCloned(const Engine::CloneMap& map) {
    MiniTournamentPrizeWindow::OnCloned(map);
    rankIcon = map.Map(rankIcon);
    labelMyRank = map.Map(labelMyRank);
    labelTop = map.Map(labelTop);
}

void MiniTournamentFinalRewardScreen::Init(std::int32_t zeroBasedRank, std::vector<BrisenKovald::Server::ItemOrBonus> placeRewards,
                                           std::int32_t topSize) {
    rank = zeroBasedRank;
    rewards = std::move(placeRewards);
    top = topSize;
    // The member is passed on, as the parameter has been moved from by now.
    ShowRewards(rewards);
    if (Framework::TextFormatEntity* label = labelMyRank.Get()) {
        // Widened before adding one, so the largest rank can't overflow; rank 0 reads "1".
        label->SetFormatItem(Framework::TextFormatItem::FromRawText("rank", std::to_string(static_cast<std::int64_t>(rank) + 1)));
    }
    if (Framework::TextFormatEntity* label = labelTop.Get()) label->SetFormatItem(Framework::TextFormatItem::FromRawText("top", std::to_string(top)));
    // A place with a badge shows the badge, any other its number.
    const bool badge = rank >= 0 && static_cast<std::size_t>(rank) < rankSprites.size() && rankSprites[static_cast<std::size_t>(rank)];
    // With three badges set, rank 2 shows the third, while rank 3 hides the icon and leaves the
    // number visible. An empty sprite entry counts as no badge.
    if (Engine::Image* icon = rankIcon.Get()) {
        if (badge) icon->SetSprite(rankSprites[static_cast<std::size_t>(rank)]);
        icon->GetGameObject().SetActive(badge);
    }
    if (Framework::TextFormatEntity* label = labelMyRank.Get()) label->GetGameObject().SetActive(!badge);
}

}  // namespace Varko::MiniTournament
