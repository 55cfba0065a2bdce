/*
 * Binds one score to the row's parts. `Set` keeps a copy for `Model`, then fills the user, the
 * place, the score and the two icons, and skips each part whose reference is empty.
 */
#include "challenges/leaderboard/view/LeaderboardPlayerWidget.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "challenges/leaderboard/view/LeaderboardTypes.h"
#include "engine/ui/Image.h"
#include "widgets/users/UserWidget.h"

namespace Varko::Leaderboard {

namespace {
constexpr std::int32_t kMaxDigits = 12;
constexpr Engine::Color kShown{1, 1, 1, 1};
constexpr Engine::Color kHidden{1, 1, 1, 0};

/// The sprite in white, or the icon transparent (its previous sprite stays set).
void ShowOrClear(Engine::Image* icon, const Engine::SpritePtr& sprite) {
    if (icon == nullptr) return;
    if (sprite) icon->SetSprite(sprite);
    icon->SetColor(sprite ? kShown : kHidden);
}
}  // namespace

void LeaderboardPlayerWidget::OnCloned(const Engine::CloneMap& map) {
    userWidget = map.Map(userWidget);
    labelRank = map.Map(labelRank);
    labelScore = map.Map(labelScore);
    scoreIcon = map.Map(scoreIcon);
    rankIcon = map.Map(rankIcon);
}

bool LeaderboardPlayerWidget::Set(const Score& row) {
    score = row;
    if (auto* user = userWidget.Get()) user->SetFormat(Framework::Users::UserFormat::FromUserId(row.userId));
    using Framework::TextFormatItem;
    // Ranks count from 0, so rank 0 reads as 1. The rank is widened to 64 bits before the
    // addition.
    if (auto* label = labelRank.Get()) label->SetFormatItem(TextFormatItem::FromNumber("rank", static_cast<std::int64_t>(row.rank) + 1, kMaxDigits));
    if (auto* label = labelScore.Get()) label->SetFormatItem(TextFormatItem::FromNumber("score", row.score, kMaxDigits));
    const LeaderboardStyle* style = types != nullptr ? types->GetStyle(row.type) : nullptr;
    ShowOrClear(scoreIcon.Get(), style != nullptr ? style->scoreSprite : nullptr);
    // With three sprites, ranks 0, 1 and 2 pick one and rank 3 hides the icon. A negative rank
    // fails the first test and is never used as an index.
    const bool ranked = row.rank >= 0 && static_cast<std::size_t>(row.rank) < rankSprites.size();
    ShowOrClear(rankIcon.Get(), ranked ? rankSprites[static_cast<std::size_t>(row.rank)] : nullptr);
    return true;
}

}  // namespace Varko::Leaderboard
