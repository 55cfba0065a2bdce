/*
 * Fills one row of the top list from a user, a place and a score. Binding stores the model, then
 * pushes it into whichever views are set, and the player's own row is told apart by comparing user
 * ids with the installed competition.
 */
#include "challenges/competition/view/CompetitionPlayerWidget.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "challenges/competition/CompetitionManager.h"
#include "challenges/IChallengesViewContext.h"
#include "challenges/RankBadge.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "widgets/users/UserWidget.h"

namespace Varko::Competition::View {

namespace {
constexpr std::int32_t kMaxDigits = 10;

void SetNumber(Framework::TextFormatEntity* label, const char* placeholder, std::int64_t value) {
    if (label != nullptr) label->SetFormatItem(Framework::TextFormatItem::FromNumber(placeholder, value, kMaxDigits));
}
}  // namespace

// A cloned row still refers to the template's views until they are mapped to its own copies.
void CompetitionPlayerWidget::OnCloned(const Engine::CloneMap& map) {
    userWidget = map.Map(userWidget);
    rankIcon = map.Map(rankIcon);
    labelPlayerRank = map.Map(labelPlayerRank);
    labelMyRank = map.Map(labelMyRank);
    labelCompetitionPoints = map.Map(labelCompetitionPoints);
}

bool CompetitionPlayerWidget::Set(const Features::CompetitionPlayerInfo& info) {
    playerInfo = info;
    if (auto* user = userWidget.Get()) user->SetFormat(Framework::Users::UserFormat::FromUserId(info.userId));
    const CompetitionManager* manager = Challenges::InstalledCompetitionOrNull();
    // Without an installed competition each row is shown as another player's.
    const bool mine = manager != nullptr && info.userId == manager->MyUserId();
    if (auto* label = labelPlayerRank.Get()) label->GetGameObject().SetActive(!mine);
    if (auto* label = labelMyRank.Get()) label->GetGameObject().SetActive(mine);
    // Places count from 0 and are shown from 1. Both labels get the number, though only one is
    // visible.
    SetNumber(labelPlayerRank.Get(), "rank", static_cast<std::int64_t>(info.rank) + 1);
    SetNumber(labelMyRank.Get(), "rank", static_cast<std::int64_t>(info.rank) + 1);
    SetNumber(labelCompetitionPoints.Get(), "score", info.score);
    // The badge takes the place uncorrected, as the sprites are also indexed from 0.
    Challenges::ShowRankBadge(rankIcon.Get(), rankSprites, info.rank);
    return true;
}

void CompetitionPlayerWidget::Reset() {
    // The user widget keeps its format until the row is bound again.
    playerInfo = {};
}

}  // namespace Varko::Competition::View
