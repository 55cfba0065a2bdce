#include "challenges/tournament/TournamentResultWindow.h"

#include <memory>
#include <vector>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "challenges/IChallengesViewContext.h"
#include "challenges/tournament/TournamentController.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "widgets/WidgetContext.h"
#include "widgets/effects/EffectSystem.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::Tournament {

void TournamentResultWindow::Show() {
    if (TournamentController* tournament = Challenges::InstalledTournamentOrNull()) {
        if (Framework::TextFormatEntity* place = placeTextFormat.Get()) {
            place->SetFormatItem(Framework::TextFormatItem::FromRawText("place", std::to_string(tournament->CupPlace())));
        }
        const std::int32_t change = tournament->CupLeaguePromoted();
        descriptionTextId = change > 0 ? descPromotedToNextLeague : change < 0 ? descReducedToPrevLeague : descNormal;
        if (Framework::TextFormatEntity* desc = descTextFormat.Get()) {
            desc->SetFormatItem(Framework::TextFormatItem::FromTextId("text", descriptionTextId));
        }
        if (auto* prizes = prizeView.Get()) {
            auto pack = std::make_shared<std::vector<Framework::Inventory::ItemOrBonusPtr>>();
            for (const auto& reward : tournament->Rewards().value_or(std::vector<BrisenKovald::Server::ItemOrBonus>{})) {
                pack->push_back(std::make_shared<const BrisenKovald::Server::ItemOrBonus>(reward));
            }
            prizes->SetPack(std::move(pack));
        }
    }
    WindowBaseView::Show();
}

void TournamentResultWindow::OnEnable() {
    WindowBaseView::OnEnable();
    if (Engine::Button* claim = buttonClaim.Get()) claimClick = claim->OnClick().AddListener([this] { Claim(); });
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) {
        effects->BlockBars();
        barsBlocked = true;
    }
}

void TournamentResultWindow::OnDisable() {
    if (Engine::Button* claim = buttonClaim.Get()) claim->OnClick().RemoveListener(claimClick);
    claimClick = 0;
    if (barsBlocked) {
        barsBlocked = false;
        if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) effects->UnblockBars();
    }
    WindowBaseView::OnDisable();
}

void TournamentResultWindow::Update() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) Claim();
}

void TournamentResultWindow::Claim() {
    if (TournamentController* tournament = Challenges::InstalledTournamentOrNull(); tournament != nullptr && tournament->HasRewards()) {
        tournament->ClaimRewards();
    }
    if (!Hiding()) HideAndDestroy();
}

}  // namespace Varko::Tournament
