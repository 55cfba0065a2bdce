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

/// The revenge pop-up: the aggressors newest first; repaints on every change while enabled.
class RevengeWindow final : public Core::WindowBaseView {
public:
    RevengeWindow();
    RevengeWindow(const RevengeWindow& other);
    ~RevengeWindow() override;
    ENGINE_CLONEABLE(RevengeWindow)

    void Show() override;
    void Repaint();
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Framework::ScrollableWidgetListBehaviour> scroll;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct EnemyList;
    std::unique_ptr<EnemyList> list;
    JournalList* subscribed = nullptr;
    Engine::SubscriptionId subscription = 0;
};

}  // namespace Varko::Journal::View
