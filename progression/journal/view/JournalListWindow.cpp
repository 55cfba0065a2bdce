/*
 * Runs the shared life of the journal's list windows: the list is made at start, change events are
 * heard between enable and disable, and the list is disposed on destruction. Derived windows
 * supply the list, its event and the repaint.
 */
#include "progression/journal/view/JournalListWindow.h"

#include "core/lists/ScrollableWidgetListBehaviour.h"
#include "progression/journal/JournalList.h"
#include "progression/journal/view/JournalViews.h"

namespace Varko::Journal::View {

void JournalListWindow::OnCloned(const Engine::CloneMap& map) {
    WindowBaseView::OnCloned(map);
    scroll = map.Map(scroll);
}

void JournalListWindow::Show() {
    Repaint();
    WindowBaseView::Show();
}

void JournalListWindow::Start() {
    if (auto* behaviour = scroll.Get()) MakeList(*behaviour);
    WindowBaseView::Start();
}

void JournalListWindow::OnEnable() {
    WindowBaseView::OnEnable();
    subscribed = JournalOrNull();
    if (subscribed != nullptr) subscription = UpdatedEvent(*subscribed).Subscribe([this] { Repaint(); });
}

void JournalListWindow::OnDisable() {
    // Asks for the event of the remembered journal, so the id is returned where it was issued.
    if (subscribed != nullptr) UpdatedEvent(*subscribed).Unsubscribe(subscription);
    subscribed = nullptr;
    WindowBaseView::OnDisable();
}

void JournalListWindow::OnDestroy() {
    // The list goes before the base tears the window down.
    DisposeList();
    WindowBaseView::OnDestroy();
}

}  // namespace Varko::Journal::View
