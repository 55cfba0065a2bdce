#pragma once

#include <memory>

#include "engine/scene/Object.h"
#include "progression/journal/view/JournalListWindow.h"

namespace Varko::Journal::View {

/// The journal pop-up: the entries newest first, or `emptyJournal` without any. Showing it marks
/// the entries read; it repaints on every change of the entries while enabled.
class JournalWindow final : public JournalListWindow {
public:
    JournalWindow();
    JournalWindow(const JournalWindow& other);
    ~JournalWindow() override;
    ENGINE_CLONEABLE(JournalWindow)

    void Show() override;
    void Repaint() override;
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::GameObject> emptyJournal;

protected:
    [[nodiscard]] Engine::Event<>& UpdatedEvent(JournalList& journal) const override;
    void MakeList(Framework::ScrollableWidgetListBehaviour& behaviour) override;
    void DisposeList() override;

private:
    struct EntryList;
    std::unique_ptr<EntryList> list;
};

}  // namespace Varko::Journal::View
