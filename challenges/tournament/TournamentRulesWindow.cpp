/*
 * Shows one tournament league at a time and lets the player step to its neighbours. The state is a
 * league index and its upper bound: opening the window computes both, an accepted scroll step
 * changes the index by one, and a single redraw derives the name, cups, arrows and prizes from it.
 * The league descriptions are fetched on demand and then kept, while the controller is looked up
 * anew at each use. The arrow listeners live only between enable and disable.
 */
#include "challenges/tournament/TournamentRulesWindow.h"

#include <algorithm>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "challenges/IChallengesViewContext.h"
#include "challenges/tournament/TournamentController.h"
#include "challenges/tournament/TournamentLeaguesDesc.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "widgets/packs/ItemOrBonusCounterPackView.h"

namespace Varko::Tournament {

TournamentRulesWindow::TournamentRulesWindow() = default;

// The league descriptions and the two click ids are left out, so a copy does not carry the ids of
// the original's listeners. The copied references still point at the original's widgets until
// OnCloned maps them.
TournamentRulesWindow::TournamentRulesWindow(const TournamentRulesWindow& other)
    : WindowBaseView(other),
      leagueName(other.leagueName),
      leagueIcon(other.leagueIcon),
      leagueIconPrevious(other.leagueIconPrevious),
      leagueIconNext(other.leagueIconNext),
      prizeView(other.prizeView),
      scrollLeftButton(other.scrollLeftButton),
      scrollRightButton(other.scrollRightButton),
      currentLeagueIndex(other.currentLeagueIndex),
      maxLeagueIndex(other.maxLeagueIndex) {}

TournamentRulesWindow::~TournamentRulesWindow() = default;

// A reference added to the copy constructor must be mapped here too, or the clone would go on
// drawing into the original's widgets.
void TournamentRulesWindow::OnCloned(const Engine::CloneMap& map) {
    WindowBaseView::OnCloned(map);
    leagueName = map.Map(leagueName);
    leagueIcon = map.Map(leagueIcon);
    leagueIconPrevious = map.Map(leagueIconPrevious);
    leagueIconNext = map.Map(leagueIconNext);
    prizeView = map.Map(prizeView);
    scrollLeftButton = map.Map(scrollLeftButton);
    scrollRightButton = map.Map(scrollRightButton);
}

// Both Start and Show call this, so either may come first. A null result is not remembered: the
// next call asks the context again.
void TournamentRulesWindow::LoadLeagues() {
    if (leaguesDesc) return;
    auto* context = Challenges::InstalledChallengesContextOrNull();
    leaguesDesc = context != nullptr ? context->TournamentLeaguesOrNull() : nullptr;
}

void TournamentRulesWindow::Start() {
    LoadLeagues();
    WindowBaseView::Start();
}

void TournamentRulesWindow::Show() {
    LoadLeagues();
    if (leaguesDesc) {
        const TournamentController* tournament = Challenges::InstalledTournamentOrNull();
        const std::int32_t serverLeagues = tournament != nullptr ? tournament->MaxLeagueIndex() : 0;
        // The lower count wins: with 7 leagues on the server and 5 described the bound is 5, and a
        // player in league 6 sees league 5. Without a controller the bound and the index both
        // become 0.
        maxLeagueIndex = std::min(serverLeagues, leaguesDesc->TotalLeaguesCount());
        const std::int32_t league = tournament != nullptr && tournament->HasTournament() ? tournament->League() : 1;
        // Below one league the clamp gives the maximum.
        currentLeagueIndex = maxLeagueIndex < 1 ? maxLeagueIndex : std::clamp(league, 1, maxLeagueIndex);
        UpdateView(false);
    }
    WindowBaseView::Show();
}

void TournamentRulesWindow::UpdateView(bool animate) {
    if (!leaguesDesc) return;
    const TournamentLeaguesDesc& desc = *leaguesDesc;
    // For an undescribed league the name and cup keep what they showed before, while the arrows
    // and prizes below still follow the index.
    if (const TournamentLeagueDesc* current = desc.FindLeagueDescByIndex(currentLeagueIndex)) {
        if (Framework::TextFormatEntity* name = leagueName.Get()) {
            name->SetFormatItem(Framework::TextFormatItem::FromTextId("text", current->leagueNameTextId));
        }
        if (Engine::Image* icon = leagueIcon.Get()) icon->SetSprite(current->cupIcon);
    }
    // An arrow works only towards a described league within the server's leagues.
    const auto neighbour = [&desc](const Engine::Ref<Engine::Image>& image, const Engine::Ref<Engine::Button>& arrow,
                                   std::int32_t index, bool exists) {
        // The range test comes first, so at the last league the right arrow goes off even if the
        // asset describes a further one.
        const TournamentLeagueDesc* found = exists ? desc.FindLeagueDescByIndex(index) : nullptr;
        if (Engine::Image* icon = image.Get()) {
            if (found != nullptr) icon->SetSprite(found->cupIcon);
            icon->GetGameObject().SetActive(found != nullptr);
        }
        if (Engine::Button* button = arrow.Get()) button->SetInteractable(found != nullptr);
    };
    // At league 1 of 5 this looks up league 2, while the call below passes false because 1 is not
    // at least 2.
    neighbour(leagueIconNext, scrollRightButton, currentLeagueIndex + 1, currentLeagueIndex < maxLeagueIndex);
    neighbour(leagueIconPrevious, scrollLeftButton, currentLeagueIndex - 1, currentLeagueIndex >= 2);
    if (Framework::Inventory::ItemOrBonusCounterPackView* prizes = prizeView.Get()) {
        // Without a controller an empty pack is passed on, rather than leaving the former league's
        // prizes untouched.
        const TournamentController* tournament = Challenges::InstalledTournamentOrNull();
        auto pack = Framework::Inventory::ItemOrBonusPackView::MakePack(
            tournament != nullptr ? tournament->FindMaxRewardsForLeague(currentLeagueIndex) : std::vector<BrisenKovald::Server::ItemOrBonus>{});
        if (animate) {
            prizes->Animate(std::move(pack));
        } else {
            prizes->SetPack(std::move(pack));
        }
    }
}

void TournamentRulesWindow::ScrollLeft() {
    // The method is public, so it checks the bound itself instead of relying on the arrow being
    // disabled.
    if (currentLeagueIndex <= 1) return;
    --currentLeagueIndex;
    UpdateView(false);
}

void TournamentRulesWindow::ScrollRight() {
    if (currentLeagueIndex >= maxLeagueIndex) return;
    ++currentLeagueIndex;
    UpdateView(true);
}

void TournamentRulesWindow::OnEnable() {
    WindowBaseView::OnEnable();
    // The listener captures this window, so its id is kept for OnDisable to remove it.
    if (Engine::Button* left = scrollLeftButton.Get()) leftClick = left->OnClick().AddListener([this] { ScrollLeft(); });
    if (Engine::Button* right = scrollRightButton.Get()) rightClick = right->OnClick().AddListener([this] { ScrollRight(); });
}

void TournamentRulesWindow::OnDisable() {
    if (Engine::Button* left = scrollLeftButton.Get()) left->OnClick().RemoveListener(leftClick);
    if (Engine::Button* right = scrollRightButton.Get()) right->OnClick().RemoveListener(rightClick);
    leftClick = 0;
    rightClick = 0;
    WindowBaseView::OnDisable();
}

}  // namespace Varko::Tournament
