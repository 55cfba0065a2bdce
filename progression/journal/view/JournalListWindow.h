#pragma once
// The part the journal's two list windows (its entries, the aggressors to take revenge on) share:
// the scrolled list and the repaint on every change of what it lists while enabled.

#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "popups/windows/WindowBaseView.h"

namespace Varko::Framework {
class ScrollableWidgetListBehaviour;
}

namespace Varko::Journal {
class JournalList;
}

namespace Varko::Journal::View {

/// The list over `scroll` is made at `Start` (none without a scroll) and let go when the window
/// goes. Main thread only.
class JournalListWindow : public Core::WindowBaseView {
public:
    /// Repaints, then shows.
    void Show() override;
    /// Lists what the journal holds now.
    virtual void Repaint() = 0;
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Framework::ScrollableWidgetListBehaviour> scroll;

protected:
    JournalListWindow() = default;
    JournalListWindow(const JournalListWindow& other) : WindowBaseView(other), scroll(other.scroll) {}

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The journal's event for a change of what this window lists.
    [[nodiscard]] virtual Engine::Event<>& UpdatedEvent(JournalList& journal) const = 0;
    virtual void MakeList(Framework::ScrollableWidgetListBehaviour& behaviour) = 0;
    /// Nothing when none was made.
    virtual void DisposeList() = 0;

private:
    Engine::SubscriptionId subscription = 0;
    JournalList* subscribed = nullptr;
};

}  // namespace Varko::Journal::View
