/*
 * Fills the revenge window's scroll list with the journal's enemies. Repaint builds a fresh vector
 * of pointers and hands it to the row list, and UpdatedEvent names the enemies' event as the one
 * to follow, not the entries' event.
 */
#include "progression/journal/view/RevengeWindow.h"

#include <vector>

#include "core/lists/ScrollableWidgetList.h"
#include "core/lists/ScrollableWidgetListBehaviour.h"
#include "progression/journal/JournalList.h"
#include "progression/journal/view/JournalViews.h"
#include "progression/journal/view/RevengeEntryWidget.h"

namespace Varko::Journal::View {

struct RevengeWindow::EnemyList final : Framework::ScrollableWidgetList<JournalEnemyAspect*, RevengeEntryWidget> {
    using ScrollableWidgetList::ScrollableWidgetList;
};

RevengeWindow::RevengeWindow() = default;
// The row list stays with the original; MakeList builds one for the copy.
RevengeWindow::RevengeWindow(const RevengeWindow& other) : JournalListWindow(other) {}
RevengeWindow::~RevengeWindow() = default;

void RevengeWindow::MakeList(Framework::ScrollableWidgetListBehaviour& behaviour) { list = std::make_unique<EnemyList>(behaviour, false); }

void RevengeWindow::DisposeList() {
    if (list) list->Dispose();
    list.reset();
}

Engine::Event<>& RevengeWindow::UpdatedEvent(JournalList& journal) const { return journal.EvEnemiesUpdated; }

void RevengeWindow::Repaint() {
    JournalList* journal = JournalOrNull();
    auto enemies = std::make_shared<std::vector<JournalEnemyAspect*>>();
    if (journal != nullptr) *enemies = journal->Enemies();
    // Without a journal an empty vector is set, which clears rows painted earlier.
    if (list) list->Set(enemies, 0, -1, 0.5F);
}

}  // namespace Varko::Journal::View
