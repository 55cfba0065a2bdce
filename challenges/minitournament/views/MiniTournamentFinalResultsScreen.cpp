/*
 * Lists a finished cup's contestants in a scrolling list that lives as long as the window. Awake
 * builds the list from the scroll settings, Start hands it a copy of the table with the player's
 * rank, and OnDestroy disposes it. Init therefore has to come before Start, as a later table would
 * not reach the list. Without scroll settings no list is made, and the methods that use it skip
 * it.
 */
#include "challenges/minitournament/views/MiniTournamentFinalResultsScreen.h"

#include "challenges/minitournament/views/MiniTournamentPlayerWidget.h"
#include "core/lists/IndexedScrollableWidgetList.h"
#include "core/lists/ScrollableWidgetListBehaviour.h"

namespace Varko::MiniTournament {

struct MiniTournamentFinalResultsScreen::List final
    : Framework::IndexedScrollableWidgetList<MiniTournamentContestant, MiniTournamentPlayerWidget> {
    using IndexedScrollableWidgetList::IndexedScrollableWidgetList;
};

MiniTournamentFinalResultsScreen::MiniTournamentFinalResultsScreen() = default;

// The list is left out because a unique_ptr can't be copied; the copy's own Awake builds one.
MiniTournamentFinalResultsScreen::MiniTournamentFinalResultsScreen(const MiniTournamentFinalResultsScreen& other)
    : WindowBaseView(other), scroll(other.scroll), contestants(other.contestants), rank(other.rank) {}

// Defined here, where List is complete, since unique_ptr needs the full type to delete it.
MiniTournamentFinalResultsScreen::~MiniTournamentFinalResultsScreen() = default;

void MiniTournamentFinalResultsScreen::OnCloned(const Engine::CloneMap& map) {
    WindowBaseView::OnCloned(map);
    scroll = map.Map(scroll);
}

MiniTournamentPlayerWidget* MiniTournamentFinalResultsScreen::RowOrNull(int place) const { return list ? list->GetWidget(place) : nullptr; }

void MiniTournamentFinalResultsScreen::Awake() {
    WindowBaseView::Awake();
    if (auto* settings = scroll.Get()) list = std::make_unique<List>(*settings);
}

void MiniTournamentFinalResultsScreen::Start() {
    WindowBaseView::Start();
    if (list) list->Set(std::make_shared<const std::vector<MiniTournamentContestant>>(contestants), rank, rank, 0.5F);
}

void MiniTournamentFinalResultsScreen::OnDestroy() {
    if (list) list->Dispose();
    WindowBaseView::OnDestroy();
}

}  // namespace Varko::MiniTournament
