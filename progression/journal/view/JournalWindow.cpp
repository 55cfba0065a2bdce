/*
 * Fills the journal window's scroll list from the journal's entries and switches between that list
 * and an empty-state object. The row list is made and dropped in MakeList and DisposeList, and
 * Repaint skips it while there is none.
 */
#include "progression/journal/view/JournalWindow.h"

#include <vector>

#include "core/lists/ScrollableWidgetList.h"
#include "core/lists/ScrollableWidgetListBehaviour.h"
#include "engine/scene/GameObject.h"
#include "progression/journal/JournalList.h"
#include "progression/journal/view/JournalEntryWidget.h"
#include "progression/journal/view/JournalViews.h"

namespace Varko::Journal::View {

struct JournalWindow::EntryList final : Framework::ScrollableWidgetList<JournalEntryAspect*, JournalEntryWidget> {
    using ScrollableWidgetList::ScrollableWidgetList;
};

JournalWindow::JournalWindow() = default;
// The row list is not copied, as it was built for the original's behaviour; the copy gets its own
// from MakeList.
JournalWindow::JournalWindow(const JournalWindow& other) : JournalListWindow(other), emptyJournal(other.emptyJournal) {}
JournalWindow::~JournalWindow() = default;

void JournalWindow::OnCloned(const Engine::CloneMap& map) {
    JournalListWindow::OnCloned(map);
    emptyJournal = map.Map(emptyJournal);
}

void JournalWindow::MakeList(Framework::ScrollableWidgetListBehaviour& behaviour) { list = std::make_unique<EntryList>(behaviour, false); }

void JournalWindow::DisposeList() {
    if (list) list->Dispose();
    list.reset();
}

Engine::Event<>& JournalWindow::UpdatedEvent(JournalList& journal) const { return journal.EvEntriesUpdated; }

void JournalWindow::Show() {
    // The rows are filled while new entries still count as unread; marking them comes second.
    Repaint();
    if (JournalList* journal = JournalOrNull()) journal->MarkNewEntriesRead();
    WindowBaseView::Show();
}

void JournalWindow::Repaint() {
    JournalList* journal = JournalOrNull();
    auto entries = std::make_shared<std::vector<JournalEntryAspect*>>();
    if (journal != nullptr) *entries = journal->Entries();
    if (auto* behaviour = scroll.Get()) behaviour->GetGameObject().SetActive(!entries->empty());
    // Without a journal the vector stays empty, so that case shows the empty state too.
    if (auto* empty = emptyJournal.Get()) empty->SetActive(entries->empty());
    if (list) list->Set(entries, 0, -1, 0.5F);
}

}  // namespace Varko::Journal::View
