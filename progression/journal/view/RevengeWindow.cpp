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
RevengeWindow::RevengeWindow(const RevengeWindow& other) : WindowBaseView(other), scroll(other.scroll) {}
RevengeWindow::~RevengeWindow() = default;

void RevengeWindow::OnCloned(const Engine::CloneMap& map) {
    WindowBaseView::OnCloned(map);
    scroll = map.Map(scroll);
}

void RevengeWindow::Start() {
    if (auto* behaviour = scroll.Get()) list = std::make_unique<EnemyList>(*behaviour, false);
    WindowBaseView::Start();
}

void RevengeWindow::Show() {
    Repaint();
    WindowBaseView::Show();
}

void RevengeWindow::Repaint() {
    JournalList* journal = JournalOrNull();
    auto enemies = std::make_shared<std::vector<JournalEnemyAspect*>>();
    if (journal != nullptr) *enemies = journal->Enemies();
    if (list) list->Set(enemies, 0, -1, 0.5F);
}

void RevengeWindow::OnEnable() {
    WindowBaseView::OnEnable();
    subscribed = JournalOrNull();
    if (subscribed != nullptr) subscription = subscribed->EvEnemiesUpdated.Subscribe([this] { Repaint(); });
}

void RevengeWindow::OnDisable() {
    if (subscribed != nullptr) subscribed->EvEnemiesUpdated.Unsubscribe(subscription);
    subscribed = nullptr;
    WindowBaseView::OnDisable();
}

void RevengeWindow::OnDestroy() {
    if (list) list->Dispose();
    list.reset();
    WindowBaseView::OnDestroy();
}

}  // namespace Varko::Journal::View
