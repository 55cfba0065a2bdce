/*
 * Draws one standings row at any point of its move between two places. Set stores the row, and
 * Animate then derives the shown numbers, arrows, league status and reward from that row, the
 * given rank and the progress. The stored row holds the current score and the changes, so earlier
 * values are worked out backwards from it. The controller's calculator supplies status and
 * rewards; without a controller the status is neutral and the pack is left as it was.
 */
#include "challenges/tournament/TournamentPlayerWidget.h"

#include <cmath>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "challenges/IChallengesViewContext.h"
#include "challenges/RankBadge.h"
#include "challenges/tournament/TournamentController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "popups/context/GameLinks.h"
#include "widgets/packs/ItemOrBonusPackView.h"
#include "widgets/users/UserInfoManager.h"
#include "widgets/users/UserWidget.h"

namespace Varko::Tournament {

namespace {

using Framework::TextFormatItem;

void SetNumber(const Engine::Ref<Framework::TextFormatEntity>& label, const char* item, std::int64_t value) {
    if (Framework::TextFormatEntity* text = label.Get()) text->SetFormatItem(TextFormatItem::FromRawText(item, std::to_string(value)));
}

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* target = object.Get()) target->SetActive(shown);
}

void ShowLabel(const Engine::Ref<Framework::TextFormatEntity>& label, bool shown) {
    if (Framework::TextFormatEntity* text = label.Get()) text->GetGameObject().SetActive(shown);
}

/// Halves go to the even neighbour, as the rows' counting does.
std::int32_t RoundToEven(float value) { return static_cast<std::int32_t>(std::nearbyint(value)); }

}  // namespace

// Each reference has to be mapped here, or the clone would keep the one copied from its source.
// The sprites are not scene references and need no mapping.
void TournamentPlayerWidget::OnCloned(const Engine::CloneMap& map) {
    playerStatusIcon = map.Map(playerStatusIcon);
    userWidget = map.Map(userWidget);
    rankIcon = map.Map(rankIcon);
    labelPlayerRank = map.Map(labelPlayerRank);
    labelMyRank = map.Map(labelMyRank);
    labelTournamentPoints = map.Map(labelTournamentPoints);
    playerRankInc = map.Map(playerRankInc);
    tournamentPointsInc = map.Map(tournamentPointsInc);
    labelPlayerRankIncDelta = map.Map(labelPlayerRankIncDelta);
    labelTournamentPointsIncDelta = map.Map(labelTournamentPointsIncDelta);
    playerRankDec = map.Map(playerRankDec);
    tournamentPointsDec = map.Map(tournamentPointsDec);
    labelPlayerRankDecDelta = map.Map(labelPlayerRankDecDelta);
    labelTournamentPointsDecDelta = map.Map(labelTournamentPointsDecDelta);
    changePlaceEffect = map.Map(changePlaceEffect);
    itemOrBonusPackView = map.Map(itemOrBonusPackView);
}

bool TournamentPlayerWidget::Set(const Features::TournamentPlayerInfo& info) {
    playerInfo = info;
    if (auto* user = userWidget.Get()) user->SetFormat(Framework::Users::UserFormat::FromUserId(info.userId));
    Show(changePlaceEffect, false);
    // The row must be stored before this call, as Animate does nothing without one. The row data
    // carries no place, so it is drawn as rank 0 until the caller gives the real one through
    // SetIndex or Animate.
    Animate(0, 1.0F);
    return true;
}

void TournamentPlayerWidget::Animate(int rank, float progress) {
    if (!playerInfo) return;
    const auto& row = *playerInfo;
    // Both changes are scaled and rounded on their own: a rank change of 3 at progress 0.5 is 1.5
    // and counts as 2. The badge test below compares rounded values, so here it passes once
    // progress is above about 0.83, and with no rank change it passes at every step.
    const std::int32_t dr = RoundToEven(static_cast<float>(row.deltaRank) * progress);
    const std::int32_t ds = RoundToEven(static_cast<float>(row.deltaScore) * progress);
    shownRank = rank;
    // Starts at the previous score and ends at the current one: score 120 with a change of 20
    // shows 100 at progress 0, 110 at 0.5 and 120 at 1.
    shownScore = row.score - row.deltaScore + ds;
    auto* context = Challenges::InstalledChallengesContextOrNull();
    TournamentController* tournament = Challenges::InstalledTournamentOrNull();
    const auto* users = context != nullptr ? context->UserInfoManagerOrNull() : nullptr;
    // Without a user manager no row counts as the player's own, so the ordinary rank label is
    // used.
    const bool mine = users != nullptr && users->MyId() == row.userId;
    SetNumber(labelPlayerRank, "rank", rank + 1);
    SetNumber(labelMyRank, "rank", rank + 1);
    ShowLabel(labelPlayerRank, !mine);
    ShowLabel(labelMyRank, mine);
    // The badge changes only once the move has finished.
    if (dr == row.deltaRank) Challenges::ShowRankBadge(rankIcon.Get(), rankSprites, rank);
    // A shown score below 1 counts as none for the league status.
    shownStatus = tournament != nullptr ? tournament->Calculator().LeagueStatusByRank(rank, shownScore < 1 ? 0 : shownScore)
                                        : LeagueStatus::Neutral;
    if (Engine::Image* icon = playerStatusIcon.Get()) {
        icon->SetSprite(shownStatus == LeagueStatus::Promotion   ? topPlayerIcon
                        : shownStatus == LeagueStatus::Demotion ? bottomPlayerIcon
                                                                : mediumPlayerIcon);
    }
    SetNumber(labelTournamentPoints, "score", shownScore);
    Show(playerRankInc, dr > 0);
    Show(playerRankDec, dr < 0);
    // Both labels of a pair are written each time, with opposite signs, and the arrows above
    // decide which one matters: a change of -2 puts 2 in the Dec label. At 0 neither arrow shows.
    SetNumber(labelPlayerRankIncDelta, "rank", dr);
    SetNumber(labelPlayerRankDecDelta, "rank", -dr);
    Show(tournamentPointsInc, ds > 0);
    Show(tournamentPointsDec, ds < 0);
    SetNumber(labelTournamentPointsIncDelta, "score", ds);
    SetNumber(labelTournamentPointsDecDelta, "score", -ds);
    if (auto* pack = itemOrBonusPackView.Get(); pack != nullptr && tournament != nullptr) {
        auto rewards = std::make_shared<std::vector<Framework::Inventory::ItemOrBonusPtr>>();
        // The reward belongs to the place being passed, not to the final one, so the pack is
        // rebuilt on every step of the animation.
        for (const auto& reward : tournament->Calculator().GetReward(rank)) {
            rewards->push_back(std::make_shared<const BrisenKovald::Server::ItemOrBonus>(reward));
        }
        pack->SetPack(std::move(rewards));
    }
}

void TournamentPlayerWidget::PlayEffect() {
    // The effect stays on until the next Set hides it.
    Show(changePlaceEffect, true);
    Core::GameLinks::PlaySfx("TournamentUpPosition");
}

void TournamentPlayerWidget::Reset() {
    // From here until the next Set, Animate returns early and Model gives an empty row. The shown
    // rank, score and status keep their last values.
    playerInfo.reset();
    if (auto* user = userWidget.Get()) user->SetFormat(Framework::Users::UserFormat{});
    if (auto* pack = itemOrBonusPackView.Get()) {
        pack->SetPack(nullptr);
        pack->UpdateState();
    }
}

}  // namespace Varko::Tournament
