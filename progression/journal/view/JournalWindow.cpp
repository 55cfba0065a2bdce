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
JournalWindow::JournalWindow(const JournalWindow& other)
    : WindowBaseView(other), emptyJournal(other.emptyJournal), scroll(other.scroll) {}
JournalWindow::~JournalWindow() = default;

void JournalWindow::OnCloned(const Engine::CloneMap& map) {
    WindowBaseView::OnCloned(map);
    emptyJournal = map.Map(emptyJournal);
    scroll = map.Map(scroll);
}

void JournalWindow::Start() {
    if (auto* behaviour = scroll.Get()) list = std::make_unique<EntryList>(*behaviour, false);
    WindowBaseView::Start();
}

void JournalWindow::Show() {
    Repaint();
    if (JournalList* journal = JournalOrNull()) journal->MarkNewEntriesRead();
    WindowBaseView::Show();
}

void JournalWindow::Repaint() {
    JournalList* journal = JournalOrNull();
    auto entries = std::make_shared<std::vector<JournalEntryAspect*>>();
    if (journal != nullptr) *entries = journal->Entries();
    if (auto* behaviour = scroll.Get()) behaviour->GetGameObject().SetActive(!entries->empty());
    if (auto* empty = emptyJournal.Get()) empty->SetActive(entries->empty());
    if (list) list->Set(entries, 0, -1, 0.5F);
}

void JournalWindow::OnEnable() {
    WindowBaseView::OnEnable();
    subscribed = JournalOrNull();
    if (subscribed != nullptr) subscription = subscribed->EvEntriesUpdated.Subscribe([this] { Repaint(); });
}

void JournalWindow::OnDisable() {
    if (subscribed != nullptr) subscribed->EvEntriesUpdated.Unsubscribe(subscription);
    subscribed = nullptr;
    WindowBaseView::OnDisable();
}

void JournalWindow::OnDestroy() {
    if (list) list->Dispose();
    list.reset();
    WindowBaseView::OnDestroy();
}

}  // namespace Varko::Journal::View
