#pragma once

#include <memory>

#include "engine/scene/Object.h"
#include "popups/windows/WindowBaseView.h"

namespace Varko::Framework {
class ScrollableWidgetListBehaviour;
}

namespace Varko::Journal {
class JournalList;
}

namespace Varko::Journal::View {

/// The journal pop-up: the entries newest first, or `emptyJournal` without any. Showing it marks
/// the entries read; it repaints on every change of the entries while enabled.
class JournalWindow final : public Core::WindowBaseView {
public:
    JournalWindow();
    JournalWindow(const JournalWindow& other);
    ~JournalWindow() override;
    ENGINE_CLONEABLE(JournalWindow)

    void Show() override;
    void Repaint();
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::GameObject> emptyJournal;
    Engine::Ref<Framework::ScrollableWidgetListBehaviour> scroll;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct EntryList;
    std::unique_ptr<EntryList> list;
    Engine::SubscriptionId subscription = 0;
    JournalList* subscribed = nullptr;
};

}  // namespace Varko::Journal::View
