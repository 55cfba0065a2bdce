#pragma once

#include <memory>

#include "engine/scene/Object.h"
#include "progression/journal/view/JournalListWindow.h"

namespace Varko::Journal::View {

/// The revenge pop-up: the aggressors newest first; repaints on every change while enabled.
class RevengeWindow final : public JournalListWindow {
public:
    RevengeWindow();
    RevengeWindow(const RevengeWindow& other);
    ~RevengeWindow() override;
    ENGINE_CLONEABLE(RevengeWindow)

    void Repaint() override;

protected:
    [[nodiscard]] Engine::Event<>& UpdatedEvent(JournalList& journal) const override;
    void MakeList(Framework::ScrollableWidgetListBehaviour& behaviour) override;
    void DisposeList() override;

private:
    struct EnemyList;
    std::unique_ptr<EnemyList> list;
};

}  // namespace Varko::Journal::View
