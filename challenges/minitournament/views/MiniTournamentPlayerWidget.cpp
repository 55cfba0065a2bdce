/*
 * Draws one row of the standings from a stored contestant and a zero-based place. Set stores the
 * contestant and Animate draws the row, so the place can change through SetIndex without supplying
 * the contestant again. Reset empties the row for reuse. Unset labels, icons and views are
 * skipped.
 */
#include "challenges/minitournament/views/MiniTournamentPlayerWidget.h"

#include <string>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "challenges/IChallengesViewContext.h"
#include "challenges/minitournament/MiniTournamentController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "widgets/packs/ItemOrBonusPackView.h"
#include "widgets/users/UserInfoManager.h"
#include "widgets/users/UserWidget.h"

namespace Varko::MiniTournament {

namespace {
void SetNumber(const Engine::Ref<Framework::TextFormatEntity>& label, const char* item, std::int64_t value) {
    if (Framework::TextFormatEntity* text = label.Get()) text->SetFormatItem(Framework::TextFormatItem::FromRawText(item, std::to_string(value)));
}

void ShowLabel(const Engine::Ref<Framework::TextFormatEntity>& label, bool shown) {
    if (Framework::TextFormatEntity* text = label.Get()) text->GetGameObject().SetActive(shown);
}
}  // namespace

void MiniTournamentPlayerWidget::OnCloned(const Engine::CloneMap& map) {
    userWidget = map.Map(userWidget);
    rankIcon = map.Map(rankIcon);
    labelPlayerRank = map.Map(labelPlayerRank);
    labelMyRank = map.Map(labelMyRank);
    labelTournamentPoints = map.Map(labelTournamentPoints);
    itemOrBonusPackView = map.Map(itemOrBonusPackView);
}

bool MiniTournamentPlayerWidget::Set(const MiniTournamentContestant& contestant) {
    model = contestant;
    hasModel = true;
    if (auto* user = userWidget.Get()) user->SetFormat(Framework::Users::UserFormat::FromUserId(contestant.UserId));
    // The model and its flag must be set by now, or Animate would return at once. Place 0 is
    // provisional until SetIndex passes another.
    Animate(0);
    return true;
}

void MiniTournamentPlayerWidget::Animate(int rank) {
    // Guards against an index arriving before Set or after Reset, when there is no contestant to
    // draw.
    if (!hasModel) return;
    auto* context = Challenges::InstalledChallengesContextOrNull();
    const auto* users = context != nullptr ? context->UserInfoManagerOrNull() : nullptr;
    // Without a user manager no row counts as the player's own, and the ordinary rank label is
    // used.
    const bool mine = users != nullptr && users->MyId() == model.UserId;
    // Both labels get the number, and the next step shows just one of them. Rank 0 gives "1",
    // widened first so that adding one can't overflow.
    SetNumber(labelPlayerRank, "rank", static_cast<std::int64_t>(rank) + 1);
    SetNumber(labelMyRank, "rank", static_cast<std::int64_t>(rank) + 1);
    ShowLabel(labelPlayerRank, !mine);
    ShowLabel(labelMyRank, mine);
    if (Engine::Image* icon = rankIcon.Get()) {
        // The badge depends on the place alone and doesn't hide the number, so a row can show
        // both. Places past the end of the sprites, or with an empty entry, hide the icon.
        const bool badge = rank >= 0 && static_cast<std::size_t>(rank) < rankSprites.size() && rankSprites[static_cast<std::size_t>(rank)];
        if (badge) icon->SetSprite(rankSprites[static_cast<std::size_t>(rank)]);
        icon->GetGameObject().SetActive(badge);
    }
    SetNumber(labelTournamentPoints, "score", model.Score);
    if (auto* pack = itemOrBonusPackView.Get()) {
        const MiniTournamentController* controller = Challenges::InstalledMiniTournamentOrNull();
        // Rewards follow the place, not the contestant, so they are looked up again on each call;
        // without a controller the pack is cleared.
        pack->SetPack(controller != nullptr ? Framework::Inventory::ItemOrBonusPackView::MakePack(controller->GetRewardsForPlace(rank))
                                            : nullptr);
    }
}

void MiniTournamentPlayerWidget::Reset() {
    model = {};
    // From here on Animate ignores new places until the next Set.
    hasModel = false;
    if (auto* user = userWidget.Get()) user->SetFormat(Framework::Users::UserFormat{});
    if (auto* pack = itemOrBonusPackView.Get()) {
        pack->SetPack(nullptr);
        pack->UpdateState();
    }
}

}  // namespace Varko::MiniTournament
